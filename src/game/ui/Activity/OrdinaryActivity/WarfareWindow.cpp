/*
 * Builds the tournament entry page and keeps two status rows, solo and team, in step with the
 * stage record of their activity object. Both rows pass through refreshRow, which stops the row's
 * countdown, reads the stage and then hides the row, starts a new countdown or names the current
 * round. The solo row is repainted on show, by the delayed action and on a stage event, the team
 * row through updateFrame. Each Row points at the member that holds its timer id, so hiding or
 * destroying the page must stop both. The tap handlers send requests and open other windows by
 * name.
 */
#include "game/ui/Activity/OrdinaryActivity/WarfareWindow.h"

#include <cmath>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/WarfareDefines.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/EntryPageMessages.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/TimedActivities.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/BossExplainFrame.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {

// Seconds as "hh:mm:ss", each part with a leading 0 below 10.
std::string timeText(int64_t seconds) {
    // Pads one part to two digits: 7 gives "07" and 12 stays "12", so 3725 seconds read
    // "01:02:05".
    const auto two = [](int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    const TransformTime t = simple_transform_time(seconds).first;
    return two(t.hours) + ":" + two(t.mins) + ":" + two(t.secs);
}

}  // namespace

// Both activity pointers are fetched once, here, and may be null; refreshRow and onClickVideo test
// for that and carry on with a nil record.
WarfareWindow::WarfareWindow(BaseWnd* host, ui::Control* rootFrame, ui::Control* rootWindow)
    : ActivityBaseWnd(host, rootFrame, rootWindow),
      parentWnd(host),
      activity(GetActivityAs<WarfareActivity>(ActivityDefine::Warfare)),
      teamAct(GetActivityAs<WarfareActivity>(ActivityDefine::TeamWarfare)) {}

// The row timers and the delay action call back into this object, so they have to go before it
// does.
WarfareWindow::~WarfareWindow() {
    stopRowCountdown(solo_);
    stopRowCountdown(team_);
    if (timeTickAction) Delete(timeTickAction);
    timeTickAction = nullptr;
}

void WarfareWindow::onLoad() {
    using T = ui::ControlType;
    const std::string p = kWindow;
    // Shared shape of the text buttons: 180 by 70 on the page window, with position, title key,
    // enabled state and tap handler left to the caller.
    const auto button = [&](const char* name, const char* key, float x, float y, bool enabled, EventHandler tap) {
        return ElemInfo{.index_type = T::Button, .name = name, .parent = p, .x = x, .y = y, .w = 180, .h = 70,
                        .titleKey = key, .font = "ht_24_cc_stroke_ublack", .color = "white",
                        .scale_image = "anNiu7_default", .event_name = ui::UiEvent::MouseUp, .fun_index = tap,
                        .enabled = enabled};
    };
    // A row with a band gets a background picture and takes touches itself; one without lets them
    // through to what lies below. Rows start hidden, and refreshRow shows the solo and team ones
    // when there is something to tell.
    const auto row = [&](const char* name, float y, bool band) {
        return ElemInfo{.index_type = T::RichDisplayer, .name = name, .parent = p, .x = 0, .y = y, .w = 600, .h = 44,
                        .image = band ? "rchd_huoDongTuHeibg3" : "", .visible = false, .touchPassThrough = !band};
    };
    // The page window comes first because the other entries name it as their parent. It starts
    // hidden until onShow. Control names don't always match their job: "rule_btn" opens the solo
    // point shop, while the rules open from "tips". The team mode and team shop buttons start
    // disabled, and the global button starts hidden.
    ui_util::CreateElem(
        {
            {.index_type = T::Window, .name = p, .x = kPanelX, .y = kPanelY, .w = kPanelW, .h = kPanelH, .visible = false},
            {.index_type = T::Label, .name = "warfare_bg", .parent = p, .x = 0, .y = 0, .w = 600, .h = 330,
             .image = "wuDouHui_01"},
            {.index_type = T::Button, .name = "tips", .parent = p, .x = 540, .y = 10, .w = 50, .h = 50,
             .image = "TKZTshuoMing", .event_name = ui::UiEvent::MouseUp, .fun_index = &WarfareWindow::onClickRule},
            button("solo_mode", "WARFARE_DANREN", 20, 340, true, &WarfareWindow::onClickSolo),
            button("team_mode", "WARFARE_ZUDUI", 210, 340, false, &WarfareWindow::onClickTeam),
            {.index_type = T::Button, .name = "global_mode", .parent = p, .x = 400, .y = 330, .w = 180, .h = 90,
             .title = "", .image = "kuaFuDouji_anniu", .event_name = ui::UiEvent::MouseUp,
             .fun_index = &WarfareWindow::onClickGlobal, .visible = false},
            row("solo_rd", 430, true),
            row("team_rd", 480, true),
            row("global_rd", 530, false),
            button("last_video_btn", "WARFARE_SHANGJIELUXIANG", 20, 590, true, &WarfareWindow::onClickVideo),
            button("last_rank_btn", "WARFARE_SHANGJIEPAIHANG", 210, 590, true, &WarfareWindow::onClickRank),
            button("rule_btn", "WARFARE_JIFENSHANGCHENG", 400, 590, true, &WarfareWindow::onClickSoloShop),
            button("team_shop_btn", "WARFARE_JIFENSHANGCHENG1", 400, 510, false, &WarfareWindow::onClickTeamShop),
        },
        rootFrame_, mElemList, this);
    // Gives each row a centred zero time as its first text; refreshRow replaces it on the solo and
    // team rows before it shows them.
    for (const auto& [name, key] : {std::pair{"solo_rd", "WARFARE_SOLO_DAOJISHI"}, std::pair{"team_rd", "WARFARE_TEAM_DAOJISHI"},
                                    std::pair{"global_rd", "GLOBAL_WARFARE_DAOJISHI"}}) {
        if (auto* line = elem<ui::RichDisplayer>(name)) {
            line->setDisplayFlags(ui::TEXT_HCENTER | ui::TEXT_VCENTER);
            line->clear();
            line->addText(XmlConverter::parseText(format(Localize_cns(key), "00", "00", "00", 4)));
        }
    }
}

// The handler is registered before the stage query goes out, so an update raised by the answer
// already finds it.
void WarfareWindow::onShow() {
    RegisterEvent(EventDefine::WARFARE_STAGE_UPDATE, &WarfareWindow::onStageUpdate, this);
    sendBareRequest(opCodes::C2G_WUDOU_QUERY_STAGE);
    if (ui::Control* page = elem(kWindow)) page->setVisible(true);
    // The action is created at the first show and kept for later ones; stop followed by run starts
    // its delay afresh each time.
    if (!timeTickAction) timeTickAction = TimerAction::New(elem(kWindow), kDelayMs, Value(), &WarfareWindow::onDelay, this);
    timeTickAction->stop();
    timeTickAction->run();
    // Paints from the record already held, without waiting for the server's answer.
    refreshRow(solo_, activity);
    GuideSystem::getInstance()->clearBtnTips("djds");
    GuideSystem::getInstance()->clearBtnTips("zuduidouji");
}

// The row timers are killed as well, since they would go on rewriting hidden text. The next
// refreshRow starts a countdown again from a newly read leftTime.
void WarfareWindow::onHide() {
    UnRegisterEvent(EventDefine::WARFARE_STAGE_UPDATE, &WarfareWindow::onStageUpdate, this);
    if (ui::Control* page = mElemList[kWindow]) page->setVisible(false);
    if (timeTickAction) timeTickAction->stop();
    stopRowCountdown(solo_);
    stopRowCountdown(team_);
}

// This call alone paints the team row, so after loading that row stays hidden until the first one.
void WarfareWindow::updateFrame() { refreshRow(team_, teamAct); }

// The event's arguments are ignored; the stage is read back from the activity object.
void WarfareWindow::onStageUpdate(const Value&) { refreshRow(solo_, activity); }

void WarfareWindow::onDelay(Object*) { refreshRow(solo_, activity); }

// ---- the rows

void WarfareWindow::refreshRow(Row& row, WarfareActivity* object) {
    // Stopping comes before the early returns, so a row that gets hidden or moves on to a running
    // match has no old tick left to overwrite its text. It also keeps a row to one timer, because
    // startRowCountdown overwrites the stored id.
    stopRowCountdown(row);
    // Without an activity object the record is nil, which hides the row below.
    const Value record = object ? object->getStage() : Value();
    const int64_t stage = record.get("stage").toInteger();
    ui::Control* line = elem(row.name);
    if (!line) return;
    // Both stage tables hold the same values.
    if (record.isNil() || (stage != WUDOU_STAGE::BISAI && stage != WUDOU_STAGE::BAOMINGJIESHU)) {
        line->setVisible(false);
        return;
    }
    line->setVisible(true);
    if (stage == WUDOU_STAGE::BAOMINGJIESHU) {
        // leftTime is in seconds. elapsed has to go back to 0 with it, because the ticks add to
        // it.
        row.leftTime = record.get("leftTime").toInteger();
        row.elapsed = 0;
        setRowText(row, format(Localize_cns(row.soonKey), timeText(row.leftTime)));
        // With nothing left the row keeps the zero time just painted and needs no timer.
        if (row.leftTime != 0) startRowCountdown(row);
        return;
    }
    setRowText(row, format(Localize_cns(row.runningKey), roundStrOf(record.get("matchRound").toInteger())));
}

void WarfareWindow::setRowText(const Row& row, const std::string& text) {
    // The old text is cleared first so that repeated repaints don't pile up in the control.
    if (auto* line = elem<ui::RichDisplayer>(row.name)) {
        line->clear();
        line->addText(XmlConverter::parseText(text));
    }
}

void WarfareWindow::startRowCountdown(Row& row) {
    // The first tick runs at once and never ends the count (leftTime is above 0 then).
    const TimerHandler tick = &row == &solo_ ? TimerHandler(&WarfareWindow::onSoloTick) : TimerHandler(&WarfareWindow::onTeamTick);
    *row.timer = Timer::getInstance()->setTimer(tick, this, kTickMs, true);
}

// An id of 0 means no timer is running, so a second call does nothing.
void WarfareWindow::stopRowCountdown(Row& row) {
    if (*row.timer) Timer::getInstance()->killTimer(*row.timer);
    *row.timer = 0;
}

void WarfareWindow::onSoloTick(double elapsedMs) { onRowTick(solo_, elapsedMs); }
void WarfareWindow::onTeamTick(double elapsedMs) { onRowTick(team_, elapsedMs); }

void WarfareWindow::onRowTick(Row& row, double elapsedMs) {
    // Adds up the time each tick reports instead of counting ticks, so late ticks don't slow the
    // countdown.
    row.elapsed += elapsedMs / 1000;
    if (row.elapsed <= static_cast<double>(row.leftTime)) {
        // Rounds down: with leftTime 90 and 30.2 seconds elapsed, 59.8 is left and "00:00:59" is
        // shown.
        const auto left = static_cast<int64_t>(std::floor(static_cast<double>(row.leftTime) - row.elapsed));
        setRowText(row, format(Localize_cns(row.soonKey), timeText(left)));
        return;
    }
    // Past the end the row stays at zero, still with the "soon" text, until the next refreshRow
    // reads a new stage.
    setRowText(row, format(Localize_cns(row.soonKey), timeText(0)));
    stopRowCountdown(row);
}

// ---- taps

void WarfareWindow::onClickRule(const Value&) {
    if (auto* rules = WngMrg::getInstance()->getWindow<BossExplainFrame>("BossExplainFrame"))
        rules->showWithActivity("warfare", Localize_cns("WARFARE_XIANGXIGUIZE"));
}

// The solo hub is opened before the host window is hidden, and its detail query goes out last.
// Unlike the team and global handlers, this one also starts the activity.
void WarfareWindow::onClickSolo(const Value&) {
    WngMrg::getInstance()->showWindow("WarfareFrame");
    StartActivity(ActivityDefine::Warfare);
    parentWnd->hideWnd();
    sendBareRequest(opCodes::C2G_WUDOU_QUERY_DETAIL);
}

void WarfareWindow::onClickTeam(const Value&) {
    WngMrg::getInstance()->showWindow("WarfareTeamFrame");
    parentWnd->hideWnd();
    sendBareRequest(opCodes::C2G_WUDOUTEAM_QUERY_DETAIL);
}

void WarfareWindow::onClickGlobal(const Value&) {
    WngMrg::getInstance()->showWindow("GlobalWarfareFrame");
    parentWnd->hideWnd();
}

void WarfareWindow::onClickVideo(const Value&) {
    // During the matches the replay window opens directly; in another stage just the list request
    // is sent and no window is opened here.
    const Value record = activity ? activity->getStage() : Value();
    if (record.get("stage").toInteger() == WUDOU_STAGE::BISAI) {
        WngMrg::getInstance()->showWindow("WarfarePreVideoFrame");
        return;
    }
    sendBareRequest(opCodes::C2G_WUDOU_VIEDOLIST, true);
}

void WarfareWindow::onClickRank(const Value&) { sendBareRequest(opCodes::C2G_WUDOU_RANKLIST, true); }

void WarfareWindow::sendSellList(int sellId) {
    sendItemSellList(Message_C2G_ITEM_SELL_LIST::NPC_TYPE, sellId, true);
}

// Both shops send the same kind of sell list request and differ in the sell id and in the window
// they open.
void WarfareWindow::onClickSoloShop(const Value&) {
    sendSellList(WUDOU_SELLID);
    WngMrg::getInstance()->showWindow("WarfareExchangeFrame");
}

void WarfareWindow::onClickTeamShop(const Value&) {
    sendSellList(WUDOUTEAM_SELLID);
    WngMrg::getInstance()->showWindow("WarfareTeamExchangeFrame");
}

}  // namespace rpg
