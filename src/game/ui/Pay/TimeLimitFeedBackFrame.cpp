/*
 * Shows the milestones of a limited-time promotion in one of two modes, kept in actIndex: top-ups,
 * where a reached milestone can be claimed by a button, and spending, where a picture only tells
 * the state. A show operation sets the mode, asks the server for the progress and opens the
 * window. The answer comes back through layerCall to updateFrame or updateConsumeFrame, which
 * store the promotion with takeRecord, put the progress in info and rebuild the rows. The
 * countdown runs apart from this on a timer that startCountTime sets. Hiding drops the mode and
 * the rows, so every opening has to begin with a show operation.
 */
#include "game/ui/Pay/TimeLimitFeedBackFrame.h"

#include <algorithm>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/messages/RechargeActivityMessages.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Common/PayRewards.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
constexpr const char* kMilestoneList = "feedBack_limit_list";
constexpr const char* kMilestoneActivity = "limitRecharge";
// The top-up mode of actIndex; 2 is the spending mode and 0 means that none is chosen.
constexpr int kMilestoneRecharge = 1;
// With a step of 100 the slots of 90 start at 170, 270, 370 and so on, 10 apart.
constexpr float kMilestoneSlotSize = 90, kMilestoneSlotX = 170, kMilestoneSlotStep = 100, kMilestoneSlotY = 14, kMilestoneCaptionRaise = 25;
constexpr float kMilestoneListTop = 250, kMilestoneListBottom = 860;

std::string milestoneSlotOf(const std::string& row, int i) { return row + "_slot" + std::to_string(i); }
// Pads to at least two digits: 5 gives "05", 12 stays "12" and 100 stays "100".
std::string milestoneTwoDigits(int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); }
}  // namespace

WindowDesc TimeLimitFeedBackFrame::describe() {
    using T = ui::ControlType;
    return {.path = "Pay/TimeLimitFeedBackFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::Label, .name = "tips", .x = 40, .y = 88, .w = 560, .h = 40, .title = "",
                 .font = "ht_22_cc", .color = "navajowhite"},
                {.index_type = T::RichDisplayer, .name = "feedBack_explain", .x = 40, .y = 130, .w = 560, .h = 80},
                {.index_type = T::Label, .name = "tips_leiji", .x = 300, .y = 212, .w = 300, .h = 34, .title = "",
                 .font = "ht_22_rc", .color = "yellow", .visible = false},
            }};
}

void TimeLimitFeedBackFrame::init(Args&) {
    actIndex = 0;
    countTimer = 0;
}

void TimeLimitFeedBackFrame::destory() {
    // The timer was set with this object as its target, so it has to be stopped before the object
    // goes.
    stopCountTime();
    slides_.drop();
    if (list_) Delete(list_);
    list_ = nullptr;
}

std::string TimeLimitFeedBackFrame::rowName(int k) { return std::string(kMilestoneList) + "_item" + std::to_string(k); }

// Days, hours, minutes and seconds in this order, which tick passes on to the text: 1 day, 2
// hours, 3 minutes and 4 seconds left give "01", "02", "03", "04". tick calls it only while end
// lies after now.
std::vector<std::string> TimeLimitFeedBackFrame::countdownParts(int64_t end, int64_t now) {
    const TimeDiff left = get_time_diff(end, now);
    return {milestoneTwoDigits(left.days), milestoneTwoDigits(left.hours), milestoneTwoDigits(left.mins), milestoneTwoDigits(left.secs)};
}

// ---- life

void TimeLimitFeedBackFrame::onLoad() {
    pay_rewards::MakeRewardFrame(*this, "XIANSHICHONGZHI_HUIKUI", kWidth, kHeight, ui::Layer::Modal,
                                 &TimeLimitFeedBackFrame::onClickReturn);
    createControls();
    // A placeholder until the first data arrives, since refreshTitle writes nothing without a
    // list.
    elem("tips")->setTitle(format(Localize_cns("JULIHUODONGJIESHU"), "00:00:00"));
    list_ = UIScrollList::New(mRootFrame, mRootFrame);
    list_->createScrollWidget(kMilestoneList, mElemList, ui::Rect::xywh((kWidth - kRowW) / 2, kMilestoneListTop, kRowW, kMilestoneListBottom - kMilestoneListTop));
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd);
}

void TimeLimitFeedBackFrame::onUnLoad() {
    // Stopped first, because tick writes to the "tips" control, which belongs to the loaded
    // window.
    stopCountTime();
    slides_.drop();
    if (list_) Delete(list_);
    list_ = nullptr;
    controlDataTable.clear();
}

void TimeLimitFeedBackFrame::onShow() {
    // onHide sets the mode back to 0, so a window shown without one of the show operations closes
    // again at once.
    if (actIndex == 0) return hideWnd();
    mRootFrame->setVisible(true);
    // The progress of an earlier showing is dropped before the rebuild. Since onHide emptied the
    // list as well, the window opens without rows and fills when the answer comes.
    info = Value();
    refreshFrame();
    slides_.show(0, true);
}

void TimeLimitFeedBackFrame::onHide() {
    if (mRootFrame) mRootFrame->setVisible(false);
    // Unset, not just empty: refreshTitle tells "no data yet" from "a promotion without rows" by
    // this.
    list.reset();
    actIndex = 0;
    slides_.hide();
    // A hidden window needs no countdown; after the next showing startCountTime must be called
    // again.
    stopCountTime();
}

Value TimeLimitFeedBackFrame::layerCall(const std::string& operation, const Value& args) {
    // Arguments are counted from 1, and anything but a table gives nil.
    const Value first = args.isTable() ? args.get(1) : Value();
    // The comma runs the operation first and then reads isVisible, so the caller learns whether
    // the window really opened. The update operations return true even when they drop their data
    // because the window is hidden.
    if (operation == "showRechargeFeedBack") return showRechargeFeedBack(), Value(isVisible());
    if (operation == "showConsumeFeedBack") return showConsumeFeedBack(), Value(isVisible());
    if (operation == "updateFrame") return updateFrame(first), Value(true);
    if (operation == "updateConsumeFrame") return updateConsumeFrame(first, args.isTable() ? args.get(2) : Value()), Value(true);
    if (operation == "applyRechargeInfo") return applyRechargeInfo(), Value(true);
    if (operation == "startCountTime") return startCountTime(), Value(true);
    return BaseWnd::layerCall(operation, args);
}

// ---- the game-logic layer's operations

void TimeLimitFeedBackFrame::showRechargeFeedBack() {
    actIndex = kMilestoneRecharge;
    // The request goes out before the window opens; its answer is taken only if the window is
    // visible by then.
    applyRechargeInfo();
    showWnd();
}

void TimeLimitFeedBackFrame::showConsumeFeedBack() {
    actIndex = 2;
    // Spending has its own request, and its answer carries the promotion as well, whereas
    // updateFrame fetches the promotion from ActivitySystem.
    sendBareRequest(opCodes::C2G_CONSUME_ACCUMULATIVE);
    showWnd();
}

void TimeLimitFeedBackFrame::applyRechargeInfo() { sendBareRequest(opCodes::C2G_PLAYER_RECHARGE_ACCUMULATIVE); }

void TimeLimitFeedBackFrame::updateFrame(const Value& pInfo) {
    // An answer that comes after the window was closed is dropped, since the mode is already back
    // at 0.
    if (!isVisible()) return;
    const Value activity = ActivitySystem::getInstance()->getRechargeActivityInfo(kMilestoneActivity);
    // Without a promotion the rows and the progress stay as they are; info is set only after this
    // check, so it never goes with a missing promotion.
    if (!activity.isTable() || activity.tablePtr()->empty()) return;
    takeRecord(activity, "paypoint");
    info = pInfo;
    refreshFrame();
}

void TimeLimitFeedBackFrame::updateConsumeFrame(const Value& actInfo, const Value& heroInfo) {
    if (!isVisible()) return;
    // The two modes name their milestone field differently: "point" here, "paypoint" for top-ups.
    takeRecord(actInfo, "point");
    info = heroInfo;
    refreshFrame();
}

// The first promotion record of the activity data: its rows sorted by their milestone, its times and
// key; a record without rows gives an empty list and leaves the times at now.
void TimeLimitFeedBackFrame::takeRecord(const Value& activity, const char* pointKey) {
    const int64_t now = GetServerTime();
    // Start and end both at now read as a finished promotion, in tick as well as in refreshTitle.
    startTime = now;
    endTime = now;
    std::vector<Value> rows;
    const Table* records = activity.tablePtr();
    if (records && !records->empty()) {
        const Value record = (*records->begin()).second;
        const Value data = record.get("data");
        // A data table without entries still sets the times and the key; only data that is no
        // table leaves the times at now and actKey at its former value.
        if (data.isTable()) {
            for (size_t i = 1; i <= data.len(); ++i) rows.push_back(data.get(static_cast<int64_t>(i)));
            startTime = record.get("stime").toInteger();
            endTime = record.get("etime").toInteger();
            actKey = record.get("actkey").toString();
        }
    }
    std::stable_sort(rows.begin(), rows.end(), [pointKey](const Value& a, const Value& b) {
        return a.get(pointKey).toInteger() < b.get(pointKey).toInteger();
    });
    list = std::move(rows);
}

void TimeLimitFeedBackFrame::startCountTime() {
    // One timer at a time: a second one would overwrite the id, and the first could no longer be
    // stopped.
    if (countTimer) return;
    // The first tick runs once the id is held, so that a tick that ends the countdown can kill it.
    countTimer = Timer::getInstance()->setTimer(&TimeLimitFeedBackFrame::tick, this, kTickMs);
    tick(0);
}

void TimeLimitFeedBackFrame::stopCountTime() {
    if (!countTimer) return;
    Timer::getInstance()->killTimer(countTimer);
    // 0 stands for "no timer" and lets startCountTime set a new one.
    countTimer = 0;
}

void TimeLimitFeedBackFrame::tick(double) {
    // Without a root frame there is no line to write, so the timer ends itself.
    if (!mRootFrame) return stopCountTime();
    const int64_t now = GetServerTime();
    // Times not set yet count as now, which leads to the last branch below.
    const int64_t start = startTime.value_or(now), end = endTime.value_or(now);
    ui::Control* line = elem("tips");
    // The start itself still counts as not begun. For 100 to 200: at 100 the text says not
    // started, at 101 it counts down, at 200 it is over. Both texts without a countdown stop the
    // timer, so a promotion that begins later needs another startCountTime.
    if (now < end && now > start) {
        const std::vector<std::string> p = countdownParts(end, now);
        line->setTitle(format(Localize_cns("JULIHUODONGJIESHU"), format(Localize_cns("GRADE_HIMI7"), p[0], p[1], p[2], p[3])));
    } else if (now < end) {
        line->setTitle(Localize_cns("HUODONGWEIKAIQI"));
        stopCountTime();
    } else {
        line->setTitle(format(Localize_cns("JULIHUODONGJIESHU"), Localize_cns("YIJIESHU")));
        stopCountTime();
    }
}

// ---- rebuild

void TimeLimitFeedBackFrame::refreshFrame() {
    using T = ui::ControlType;
    // Without a list widget, before onLoad or after onUnLoad, there is nothing to rebuild.
    if (!list_) return;
    list_->clearItemList();
    // Cleared together with the rows, so that a tap cannot find the milestone or prize of a former
    // row under the same name.
    controlDataTable.clear();
    if (list) {
        for (size_t k = 0; k < list->size(); ++k) {
            const int row = static_cast<int>(k) + 1;
            auto [window, made] = list_->getItemWindow(row, kRowW, kRowH, std::nullopt, 6);
            if (!window) continue;
            const std::string name = rowName(row);
            // A new row window gets the controls of both modes at once, button and state picture.
            // A reused one keeps them, and the fill method shows one and hides the other.
            if (made) {
                std::vector<ElemInfo> c{
                    {.index_type = T::Label, .name = name + "_bg", .x = 0, .y = 0, .w = kRowW, .h = kRowH,
                     .scale_image = "tips_wuPinTiao"},
                    {.index_type = T::Label, .name = name + "_caption", .x = 10, .y = 25, .w = 150, .h = 36, .title = "",
                     .font = "ht_22_cc", .color = "navajowhite"},
                    {.index_type = T::Label, .name = name + "_amount", .x = 10, .y = 65, .w = 150, .h = 36, .title = "",
                     .font = "ht_22_cc", .color = "yellow"},
                    {.index_type = T::Button, .name = name + "_btn", .x = kRowW - 120, .y = (kRowH - 70) / 2, .w = 110,
                     .h = 70, .titleKey = "LINGQU", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
                     .scale_image = "anNiu7_default", .event_name = ui::UiEvent::MouseUp,
                     .fun_index = &TimeLimitFeedBackFrame::onClickBtn},
                    {.index_type = T::Label, .name = name + "_state", .x = kRowW - 120, .y = (kRowH - 80) / 2, .w = 110,
                     .h = 80, .image = "weiDaCheng"},
                };
                for (int i = 1; i <= kSlots; ++i)
                    pay_rewards::AddSlot(c, "", milestoneSlotOf(name, i), kMilestoneSlotX + static_cast<float>(i - 1) * kMilestoneSlotStep, kMilestoneSlotY,
                                         kMilestoneSlotSize, &TimeLimitFeedBackFrame::onOpenTips, true);
                ui_util::CreateElem(c, mRootFrame, mElemList, this, window);
            }
            // The mode decides how info is read: a pair per channel for top-ups, one plain number
            // for spending.
            if (actIndex == kMilestoneRecharge) fillRechargeRow(name, (*list)[k]);
            else fillConsumeRow(name, (*list)[k]);
        }
    }
    list_->refreshScroll();
    refreshContent();
    refreshTitle();
}

// Looks up info by promotion key and then by channel. The result is the pair {total topped up,
// highest claimed milestone}, or nil for anything that is not a table.
Value TimeLimitFeedBackFrame::channelPair(const Value& qudao) const {
    const Value pair = info.get(actKey).get(qudao);
    return pair.isTable() ? pair : Value();
}

void TimeLimitFeedBackFrame::fillRechargeRow(const std::string& name, const Value& row) {
    ui::Control* button = elem(name + "_btn");
    button->setVisible(true);
    elem(name + "_state")->setVisible(false);
    // This line is shared by all rows. Each row hides it first and a row with progress shows it
    // again, so the last row filled decides what it says.
    elem("tips_leiji")->setVisible(false);
    const int64_t paypoint = row.get("paypoint").toInteger();
    const Value progress = info.get(actKey);
    // A row whose channel has no pair reads as one without progress.
    const Value pair = channelPair(row.get("qudao"));
    if (!progress.isTable() || progress.tablePtr()->empty() || pair.isNil()) {
        button->setTitle(Localize_cns("CHONG_ZHI"));
        button->setEnabled(true);
        // The noProgress mark makes onClickBtn open the top-up screen without looking at any
        // numbers.
        controlDataTable[name + "_btn"] = Value::record({{"noProgress", true}, {"row", row}});
    } else {
        const int64_t total = pair.get(1).toInteger(), claimed = pair.get(2).toInteger();
        elem("tips_leiji")->setVisible(true);
        elem("tips_leiji")->setTitle(format(Localize_cns("XIANSHIHUIKUI_DANGQIAN"), total));
        // With a total of 500 and 300 claimed, the milestone 1000 offers a top-up, 300 is done and
        // its button disabled, and 500 can be claimed. The total is checked first, so a milestone
        // not reached never reads as claimed.
        if (total < paypoint) {
            button->setTitle(Localize_cns("CHONG_ZHI"));
            button->setEnabled(true);
        } else if (paypoint <= claimed) {
            button->setTitle(Localize_cns("YILINGQU"));
            button->setEnabled(false);
        } else {
            button->setTitle(Localize_cns("LINGQU"));
            button->setEnabled(true);
        }
        // Only the row is kept, not the state found here; onClickBtn works it out again from info.
        controlDataTable[name + "_btn"] = Value::record({{"row", row}});
    }
    elem(name + "_caption")->setTitle(Localize_cns("XIANSHIHUIKUI_LEIGOU") + ":");
    elem(name + "_amount")->setTitle(std::to_string(paypoint) + Localize_cns("JING_SHI"));
    refreshItemList(name, row.get("prize"));
}

void TimeLimitFeedBackFrame::fillConsumeRow(const std::string& name, const Value& row) {
    // Spending rewards are not claimed here, so the button is hidden and no entry for it goes into
    // controlDataTable.
    elem(name + "_btn")->setVisible(false);
    ui::Control* state = elem(name + "_state");
    state->setVisible(true);
    elem("tips_leiji")->setVisible(false);
    const int64_t point = row.get("point").toInteger();
    const Value spent = info.get(actKey);
    if (!spent.isNil()) {
        // Reaching the milestone exactly is enough: with 500 spent, 300 and 500 show "yiFaFang"
        // and 800 shows "weiDaCheng".
        state->setImage(spent.toInteger() >= point ? "yiFaFang" : "weiDaCheng");
        elem("tips_leiji")->setVisible(true);
        elem("tips_leiji")->setTitle(format(Localize_cns("XIANSHIXIAOFEI_DANGQIAN"), spent.toInteger()));
    } else {
        // Without progress the picture still has to be set, since a reused row may carry the one
        // from an earlier filling.
        state->setImage("weiDaCheng");
    }
    elem(name + "_caption")->setTitle(Localize_cns("XIANSHIXIAOFEI_LEIHAO") + ":");
    elem(name + "_amount")->setTitle(std::to_string(point) + Localize_cns("JING_SHI"));
    refreshItemList(name, row.get("prize"));
}

void TimeLimitFeedBackFrame::refreshItemList(const std::string& name, const Value& prize) {
    // Gets controlDataTable to note the prizes, next to the button records kept there. onOpenTips
    // tells the two apart by their type. The caption height is 14 + 90 - 26 = 78.
    pay_rewards::FillPrizeSlots(*this, name, prize, kSlots, kMilestoneSlotY + kMilestoneSlotSize - 26,
                                kMilestoneCaptionRaise, controlDataTable);
}

void TimeLimitFeedBackFrame::refreshContent() {
    // Title and explanation are written at every rebuild, because the same loaded window serves
    // both modes.
    const bool recharge = actIndex == kMilestoneRecharge;
    if (ui::Control* title = mElemList["title"])
        title->setTitle(Localize_cns(recharge ? "XIANSHICHONGZHI_HUIKUI" : "XIANSHIXIAOFEI_BIAOTI"));
    const std::string text = Localize_cns(recharge ? "XIANSHIHUIKUI_TIPS" : "XIANSHIXIAOFEI_TIPS") + "#br" +
                             Localize_cns("XIANSHIHUIKUI_TIPS1");
    pay_rewards::WriteRewardText(elem("feedBack_explain"), text, "white", "ht_24_lc");
}

void TimeLimitFeedBackFrame::refreshTitle() {
    if (!list) return;
    const int64_t now = GetServerTime();
    const int64_t end = endTime.value_or(now);
    // Writes the same "tips" line as tick, so while the countdown runs its next tick replaces this
    // text. The start time plays no part here.
    elem("tips")->setTitle(now < end ? pay_rewards::FinishTimeText(end + 1) : Localize_cns("YIJIESHU"));
}

// ---- taps

void TimeLimitFeedBackFrame::onClickBtn(const Value& args) {
    auto it = controlDataTable.find(args.get("name").toString());
    // A button without an entry or a promotion without a key gives nothing to claim.
    if (it == controlDataTable.end() || actKey.empty()) return;
    if (it->second.get("noProgress").truthy()) return pay_rewards::OpenTopUpAmounts();
    const Value row = it->second.get("row");
    const Value pair = channelPair(row.get("qudao"));
    const int64_t paypoint = row.get("paypoint").toInteger();
    // The same checks as in fillRechargeRow, made again on the current info. With a total of 500
    // and 300 claimed, a tap on 1000 opens the top-up screen, 300 does nothing and 500 sends the
    // claim.
    if (pair.isNil() || pair.get(1).toInteger() < paypoint) return pay_rewards::OpenTopUpAmounts();
    if (paypoint <= pair.get(2).toInteger()) return;
    // The claim names promotion, channel and milestone. Nothing changes on screen here; the button
    // follows when updateFrame brings new progress.
    sendGiveRechargeAccumulative(actKey, row.get("qudao").toInteger(), paypoint);
}

void TimeLimitFeedBackFrame::onOpenTips(const Value& args) {
    auto it = controlDataTable.find(args.get("name").toString());
    // Only numbers are prizes; the records of the row buttons in the same map are passed over.
    if (it != controlDataTable.end() && it->second.isNumber())
        pay_rewards::ShowRewardPreview(Value::list({"item", it->second.toInteger(), 1}));
}

// Only starts the slide; hideWnd was handed to slides_ in onLoad.
void TimeLimitFeedBackFrame::onClickReturn(const Value&) { slides_.slideOut(); }

}  // namespace rpg
