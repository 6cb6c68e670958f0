/*
 * Paints the milestone rows of a top-up and a spending promotion through one base class, which a
 * Kind supplies with names, query, threshold field and captions. onShow sends the query; the
 * answer reaches the subclass's updateFrame, which has takePromotion set the rows, times and
 * actKey, stores the progress in info and calls refresh. refresh redoes the rows and leaves their
 * state to the virtual fillState. controlDataTable is refilled on each refresh and links control
 * names to the data the click handlers need.
 */
#include "game/ui/Activity/Recharge/LimitRechargWindows.h"

#include <algorithm>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/messages/RechargeActivityMessages.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/ServerClock.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
// The third field names the threshold inside a milestone record; it drives both the sort order and
// the amount label.
const LimitMilestoneWindow::Kind kLimitRecharge{"limitRechargActivity", opCodes::C2G_PLAYER_RECHARGE_ACCUMULATIVE,
                                                "paypoint", "ALL_ACTIVITY_CONTENT7", "ALL_ACTIVITY_CONTENT9", true};
const LimitMilestoneWindow::Kind kLimitConsume{"limitConsumeActivity", opCodes::C2G_CONSUME_ACCUMULATIVE, "point",
                                               "ALL_ACTIVITY_CONTENT10", "ALL_ACTIVITY_CONTENT11", false};
}  // namespace

// kind_ is kept as a reference, so the Kind must outlive the window. The two constants above do; a
// temporary would dangle.
LimitMilestoneWindow::LimitMilestoneWindow(AllActivityFrame* hub, ui::Control* frame, ui::Control* rootFrame,
                                           const Kind& kind)
    : AllActivityBaseWnd(hub, frame, rootFrame), kind_(kind) {}

LimitMilestoneWindow::~LimitMilestoneWindow() {
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &LimitMilestoneWindow::refresh, this);
}

LimitRechargWindow::LimitRechargWindow(AllActivityFrame* hub, ui::Control* frame, ui::Control* rootFrame)
    : LimitMilestoneWindow(hub, frame, rootFrame, kLimitRecharge) {}

LimitConsumeActivityWindow::LimitConsumeActivityWindow(AllActivityFrame* hub, ui::Control* frame, ui::Control* rootFrame)
    : LimitMilestoneWindow(hub, frame, rootFrame, kLimitConsume) {}

// For k = 1 the top-up panel gives limitRechargActivity_list_item1. Row controls add endings such
// as _btn, _state and _amount, so a change here reaches the lookups as well.
std::string LimitMilestoneWindow::rowName(int k) const { return std::string(kind_.key) + "_list_item" + std::to_string(k); }

void LimitMilestoneWindow::onLoad() {
    makePanelWindow(std::string(kind_.key) + "_wnd");
    makeHeader(kind_.key, "tips_leiji", "");
    const std::string p = kind_.key;
    part(p + "_tips")->setTitle(Localize_cns("CHONGZHIHINI"));
    part(p + "_tips_time")->setTitle(kind_.claims ? Localize_cns("CHONGZHIHINI") : "");
    // The spending panel starts with its total hidden; its fillState shows the line once a number
    // is known.
    part(p + "_tips_leiji")->setVisible(kind_.claims);
    makeList(kind_.key, kMilestoneW);
}

void LimitMilestoneWindow::onShow() {
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &LimitMilestoneWindow::refresh, this);
    wnd->setVisible(true);
    // Drops the progress of the last showing, so the refresh below cannot paint old states while
    // the request is under way.
    info = Value();
    refresh();
    sendBareRequest(kind_.query);
}

void LimitMilestoneWindow::onHide() {
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &LimitMilestoneWindow::refresh, this);
    wnd->setVisible(false);
    // An unset list means no answer yet, unlike an empty one, which means a promotion without
    // rows; refresh writes the end line only for the latter and for filled lists.
    list.reset();
}

// Sets the fallback first: both times at now and an empty list. Only a first record with a data
// table replaces them. Later records of the map are not read.
void LimitMilestoneWindow::takePromotion(const Value& records) {
    startTime = endTime = GetServerTime();
    list.emplace();
    const Table* map = records.tablePtr();
    const Value first = map && !map->empty() ? map->begin()->second : Value();
    if (first.get("data").isTable()) {
        const Value data = first.get("data");
        // The data table is numbered from 1, so the loop runs through len() inclusive.
        for (size_t i = 1; i <= data.len(); ++i) list->push_back(data.get(static_cast<int64_t>(i)));
        startTime = first.get("stime").toInteger();
        endTime = first.get("etime").toInteger();
        actKey = first.get("actkey").toString();
    }
    const char* point = kind_.point;
    // Stable, so milestones with equal thresholds, such as one amount on two channels, keep the
    // order they came in: 100, 30, 100 becomes 30, 100, 100 with the first 100 still ahead.
    std::stable_sort(list->begin(), list->end(), [point](const Value& a, const Value& b) {
        return a.get(point).toInteger() < b.get(point).toInteger();
    });
}

// The rows come from ActivitySystem and just the progress from the argument. An answer for a
// hidden panel is dropped, and without promotion records the panel stays as it is.
bool LimitRechargWindow::updateFrame(const Value& progress) {
    if (!shown()) return true;
    const Value records = ActivitySystem::getInstance()->getRechargeActivityInfo("limitRecharge");
    if (!records.isTable() || records.tablePtr()->empty()) return true;
    takePromotion(records);
    info = progress;
    refresh();
    return true;
}

// Here one message carries both halves. takePromotion copes with a missing or empty first part by
// leaving no rows.
bool LimitConsumeActivityWindow::updateFrame(const Value& update) {
    if (!shown()) return true;
    takePromotion(update.get(1));
    info = update.get(2);
    refresh();
    return true;
}

void LimitMilestoneWindow::refresh(const Value&) {
    const std::string p = kind_.key;
    // Rows and click data are cleared together, so no entry of an earlier row survives when the
    // list gets shorter.
    scroll->clearItemList();
    controlDataTable.clear();
    // Writes 0 as the starting total; the top-up fillState overwrites it once progress is known.
    if (kind_.claims) part(p + "_tips_leiji")->setTitle(format(Localize_cns("XIANSHIHUIKUI_DANGQIAN"), 0));
    for (size_t i = 0; list && i < list->size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        const Value& milestone = (*list)[i];
        // made tells a new row window from a reused one. Controls are built only for a new one,
        // while the state, amount and rewards below are set again for both.
        auto [window, made] = scroll->getItemWindow(k, kMilestoneW, kMilestoneH, std::nullopt, 6);
        if (!window) continue;
        const std::string row = rowName(k);
        if (made)
            makeMilestoneRow(window, row, Localize_cns(kind_.rowCaption), kind_.claims, false,
                             &LimitMilestoneWindow::onClickBtn, &LimitMilestoneWindow::onOpenTips);
        fillState(row, milestone);
        part(row + "_amount")->setTitle(milestone.get(kind_.point).toString());
        fillMilestoneRewards(row, milestone.get("prize"), controlDataTable);
    }
    scroll->refreshScroll();
    WriteActivityText(part(p + "_info"), Localize_cns(kind_.explanation), "white", "ht_24_lc");
    if (list) writeEndLine(p, endTime, ActivityMinuteText(endTime + 1));
}

// Begins with the "not reached" look, badge shown and button hidden, so each early return leaves a
// valid row and a reused row loses its former state.
void LimitRechargWindow::fillState(const std::string& row, const Value& milestone) {
    ui::Control* button = part(row + "_btn");
    ui::Control* badge = part(row + "_state");
    button->setVisible(false);
    badge->setVisible(true);
    badge->setImage("weiDaCheng");
    const Value progress = info.get(actKey);
    // Stored under the button's own name, because onClickBtn gets only that name to find the
    // milestone again.
    controlDataTable[row + "_btn"] = Value::record({{"row", milestone}, {"progress", progress}});
    if (progress.isNil()) return;
    const Value pair = progress.get(milestone.get("qudao"));
    // A channel the progress does not name has topped up nothing there yet.
    const int64_t toppedUp = pair.get(1).toInteger(), claimed = pair.get(2).toInteger();
    part(std::string(kind_.key) + "_tips_leiji")->setTitle(format(Localize_cns("XIANSHIHUIKUI_DANGQIAN"), toppedUp));
    const int64_t point = milestone.get("paypoint").toInteger();
    // With 100 topped up and 60 claimed, milestone 60 shows yiFaFang, 100 shows the button and 200
    // keeps weiDaCheng. The claimed value is a level, so it covers each threshold up to it.
    if (!pair.isTable() || toppedUp < point) return;
    if (point <= claimed) return badge->setImage("yiFaFang");
    badge->setVisible(false);
    button->setVisible(true);
}

// There is no claim step here: the badge follows from the total alone. With 500 spent, threshold
// 300 shows yiFaFang and 800 shows weiDaCheng.
void LimitConsumeActivityWindow::fillState(const std::string& row, const Value& milestone) {
    ui::Control* total = part(std::string(kind_.key) + "_tips_leiji");
    total->setVisible(false);
    const Value spent = info.get(actKey);
    // A promotion key absent from info gives no number; the badge then stays at weiDaCheng and the
    // total stays hidden.
    const bool progress = spent.isNumber();
    part(row + "_state")->setImage(progress && spent.toInteger() >= milestone.get("point").toInteger() ? "yiFaFang"
                                                                                                        : "weiDaCheng");
    if (!progress) return;
    total->setVisible(true);
    total->setTitle(format(Localize_cns("XIANSHIXIAOFEI_DANGQIAN"), spent.toInteger()));
}

// A name without stored data ends the click. Nothing is repainted here; the row changes when
// updateFrame brings new progress.
void LimitMilestoneWindow::onClickBtn(const Value& args) {
    auto it = controlDataTable.find(args.get("name").toString());
    if (it == controlDataTable.end() || !it->second.isTable()) return;
    const Value milestone = it->second.get("row");
    sendGiveRechargeAccumulative(actKey, milestone.get("qudao").toInteger(), milestone.get("paypoint").toInteger());
}

void LimitMilestoneWindow::onOpenTips(const Value& args) { openRewardTips(args, controlDataTable); }

}  // namespace rpg
