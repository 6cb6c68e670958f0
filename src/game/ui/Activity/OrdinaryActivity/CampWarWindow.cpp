/*
 * Paints the two camps from the war info held by the CampWar activity and counts down to the next
 * opening. onShow starts three things: a one-second countdown timer, a poll action that keeps
 * asking for the war info, and the two turning rings; onHide stops all three. Answers to the query
 * come back through updateFrame, which repaints by way of refresh. ACTIVITY_STATE_LIST marks the
 * war as open on the activity object, and the next countdown tick reads that mark and ends the
 * countdown. onLoad must have built the controls before onShow runs.
 */
#include "game/ui/Activity/OrdinaryActivity/CampWarWindow.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/WarfareDefines.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/ButtonMarks.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/ActivityMessages.h"
#include "game/logic/messages/EntryPageMessages.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/ui/Common/BossExplainFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {

constexpr int kOpenHour = 21;
constexpr int kOpenMinutes = 30;  // the war counts as open from 21:00:00 to 21:29:59

// Tuesday to Thursday, counting Sunday as 0.
bool isWarDay(int weekDay) { return weekDay >= 2 && weekDay <= 4; }

// Can give null, so each caller tests the result before using it.
CampWarActivity* campWar() { return GetActivityAs<CampWarActivity>(ActivityDefine::CampWar); }

// A camp's emblem, its marks and its label.
struct Camp {
    const char* emblem;
    // Compared with the war info's mySide and lastWin to decide which marks show.
    int64_t side;
    const char* chosen;
    const char* win;
    const char* label;
    // A format text with one place for the camp's count; onLoad fills in 0 until refresh has a
    // figure.
    const char* labelKey;
    const char* countField;
};
// The order sets the layout: onLoad puts the first entry on the left with the first icon and the
// second on the right.
const Camp kCamps[] = {
    {"nvwang_btn", CampWarSide::NVWANG, "campWar_nvwangChosen", "campWar_nvwangWin", "campWar_nvwangCount",
     "CAMPWAR_NVWANGZHENYING", "nwCount"},
    {"monv_btn", CampWarSide::MONV, "campWar_monvChosen", "campWar_monvWin", "campWar_monvCount",
     "CAMPWAR_MONVZHENYING", "mvCount"},
};

}  // namespace

CampWarWindow::CampWarWindow(BaseWnd* host, ui::Control* rootFrame, ui::Control* rootWindow)
    : ActivityBaseWnd(host, rootFrame, rootWindow) {}

// Covers a page destroyed while still shown. onHide deletes tickAction and nulls it, so it is not
// deleted twice; the ring actions live from onLoad until here.
CampWarWindow::~CampWarWindow() {
    stopCountdown();
    if (tickAction) Delete(tickAction);
    tickAction = nullptr;
    for (auto& [name, a] : actionList) Delete(a);
    actionList.clear();
}

// Looks ahead day by day for the first war day whose session is not over, works in whole minutes
// and takes the seconds off at the end. 0 is kept for an open war: before an opening the minutes
// leave at least 60 seconds and at most 59 are taken off.
int64_t CampWarWindow::waitToOpening(int weekDay, int hour, int minute, int second) {
    const int64_t nowMinutes = int64_t{hour} * 60 + minute;
    const int64_t openMinutes = int64_t{kOpenHour} * 60;
    // Offset 5 is the furthest needed: after Thursday's session (4 + 5) % 7 gives 2, Tuesday. For
    // weekdays 0 to 6 the loop therefore always returns.
    for (int offset = 0; offset <= 6; ++offset) {
        if (!isWarDay((weekDay + offset) % 7)) continue;
        int64_t wait = 0;
        if (offset == 0) {
            if (nowMinutes >= openMinutes + kOpenMinutes) continue;  // today's war is over
            if (nowMinutes >= openMinutes) return 0;
            wait = (openMinutes - nowMinutes) * 60;
        } else {
            // The minute difference may be negative. Tuesday 21:30 finds Wednesday: 86400 + (1260
            // - 1290) * 60 = 84600 seconds, 23 and a half hours.
            wait = int64_t{offset} * 86400 + (openMinutes - nowMinutes) * 60;
        }
        // Tuesday 20:59:30 gives (1260 - 1259) * 60 - 30 = 30 seconds.
        return wait - second;
    }
    return 0;
}

void CampWarWindow::onLoad() {
    using T = ui::ControlType;
    // Builds one element list in three parts, the panel with its backgrounds, the per-camp
    // controls and the rest, then creates them all at once. The names given here are the ones the
    // other methods look up, so a rename must be made in both places.
    const std::string p = kPanel;
    std::vector<ElemInfo> c = {
        {.index_type = T::Window, .name = p, .x = kPanelX, .y = kPanelY, .w = kPanelW, .h = kPanelH, .visible = false},
        {.index_type = T::Label, .name = "campWar_bg", .parent = p, .x = 0, .y = 0, .w = 600, .h = 330,
         .image = "zhenYing_di"},
        {.index_type = T::Label, .name = "campWar_ring1", .parent = p, .x = 22, .y = 20, .w = 256, .h = 256,
         .image = "icon_zy_1b"},
        {.index_type = T::Label, .name = "campWar_ring2", .parent = p, .x = 322, .y = 20, .w = 256, .h = 256,
         .image = "icon_zy_2b"},
    };
    for (size_t i = 0; i < std::size(kCamps); ++i) {
        const Camp& camp = kCamps[i];
        // The left edge of the camp's emblem; its other controls are placed from it, so the count
        // label at x - 30 starts at 30 or 330.
        const float x = i == 0 ? 60 : 360;
        c.push_back({.index_type = T::Button, .name = camp.emblem, .parent = p, .x = x, .y = 58, .w = 180, .h = 180,
                     .image = i == 0 ? "icon_zy_1" : "icon_zy_2"});
        c.push_back({.index_type = T::Label, .name = camp.chosen, .parent = p, .x = x, .y = 200, .w = 180, .h = 36,
                     .titleKey = "CAMPWAR_YIXUANZE", .font = "ht_22_cc_stroke_ublack", .color = "lime",
                     .image = "rchd_huoDongTuHeibg3", .visible = false});
        c.push_back({.index_type = T::Label, .name = camp.win, .parent = p, .x = x + 110, .y = 40, .w = 80, .h = 60,
                     .image = "shengLi", .visible = false});
        c.push_back({.index_type = T::Label, .name = camp.label, .parent = p, .x = x - 30, .y = 280, .w = 240, .h = 40,
                     .title = format(Localize_cns(camp.labelKey), 0), .font = "ht_24_cc_stroke_ublack", .color = "gold"});
    }
    const std::vector<ElemInfo> rest = {
        {.index_type = T::Label, .name = "time", .parent = p, .x = 0, .y = 335, .w = 600, .h = 40,
         .titleKey = "CAMPWAR_KAIQISHIJIAN", .font = "ht_26_cc_stroke_ublack", .color = "lime"},
        {.index_type = T::Button, .name = "rule_btn", .parent = p, .x = 540, .y = 10, .w = 50, .h = 50,
         .image = "TKZTshuoMing", .event_name = ui::UiEvent::MouseUp, .fun_index = &CampWarWindow::onClickRule,
         .layer = ui::Layer::Top},
        {.index_type = T::Label, .name = "campWar_reminder", .parent = p, .x = 0, .y = 380, .w = 600, .h = 36,
         .titleKey = "CAMPWAR_XUANZEZHENXINGTISHI", .font = "ht_20_cc_stroke_ublack", .color = "cyan"},
        {.index_type = T::Label, .name = "campWar_prizeTitle", .parent = p, .x = 0, .y = 420, .w = 600, .h = 40,
         .titleKey = "PRIZE_EXPLAIN1", .font = "ht_26_cc_stroke_ublack", .color = "gold", .image = "rchd_huoDongTuHeibg3"},
        {.index_type = T::RichDisplayer, .name = "campWar_prize", .parent = p, .x = 10, .y = 465, .w = 580, .h = 120},
        {.index_type = T::Button, .name = "shop_btn", .parent = p, .x = 20, .y = 600, .w = 180, .h = 70,
         .titleKey = "CAMPWAR_ZHENYINGWUZI", .font = "ht_24_cc_stroke_ublack", .color = "white",
         .scale_image = "anNiu7_default", .event_name = ui::UiEvent::MouseUp, .fun_index = &CampWarWindow::onClickShop},
        {.index_type = T::Button, .name = "enter_btn", .parent = p, .x = 400, .y = 600, .w = 180, .h = 70,
         .titleKey = "BUTTON_ENTER", .font = "ht_26_cc_stroke_ublack", .color = "white",
         .scale_image = "anNiu7_default", .event_name = ui::UiEvent::MouseUp, .fun_index = &CampWarWindow::onClickEnter},
    };
    c.insert(c.end(), rest.begin(), rest.end());
    ui_util::CreateElem(c, rootFrame_, mElemList, this);
    for (const Camp& camp : kCamps) controlDataTable[camp.emblem] = camp.side;
    if (auto* prize = elem<ui::RichDisplayer>("campWar_prize")) {
        prize->clear();
        prize->addText(XmlConverter::parseText(Localize_cns("CAMPWAR_TIPS"),
                                               {.default_color = "oldlace", .defalut_font = "ht_24_lc"}));
    }
    // Created hidden; onShow hides it again at each opening, and only a state list that reports
    // the war makes it visible.
    if (ui::AnimBox* glow = UI_AddAnimbox(rootFrame_, elem("enter_btn"), "guideFang", -40, -5, 80, 15, true))
        glow->setVisible(false);
    // One full turn, signed: the two rings turn in opposite directions.
    const auto turn = [](double angle) { return Value::record({{"angle", angle}}); };
    actionList["campWar_ring1"] =
        RotateAction::New(elem("campWar_ring1"), kRingTurnMs, turn(360), &CampWarWindow::onRingTurned, this);
    actionList["campWar_ring2"] =
        RotateAction::New(elem("campWar_ring2"), kRingTurnMs, turn(-360), &CampWarWindow::onRingTurned, this);
}

void CampWarWindow::onShow() {
    RegisterEvent(EventDefine::ACTIVITY_STATE_LIST, &CampWarWindow::onActivityStateList, this);
    if (ui::Control* panel = elem(kPanel)) panel->setVisible(true);
    if (ui::Control* glow = elem("enter_btn")->findChild(kAnimboxName)) glow->setVisible(false);
    // Stopped first, so that a second onShow without an onHide restarts the rings and does not run
    // them on top of a turn in progress.
    for (auto& [name, a] : actionList) {
        a->stop();
        a->run();
    }
    // Cleared before refresh below, which takes the side from the war info only while this is 0.
    choseSide = 0;
    sendBareRequest(opCodes::C2G_ZHENXING_QUERY_INFO);
    sendActivityTimeInfo({OrdinaryActivityIndex::ZHENYING});
    refresh();
    // The first tick may come from inside setTimer, before its id is known here. A stop wanted by
    // that tick can't kill the timer yet, so it is noted in stopWhenStarted_ and carried out once
    // setTimer has returned. Without this the late assignment would leave a finished countdown
    // running.
    if (!timer && !starting_) {
        starting_ = true;
        stopWhenStarted_ = false;
        const int id = Timer::getInstance()->setTimer(&CampWarWindow::onCountdownTick, this, kTickMs, true);
        starting_ = false;
        if (stopWhenStarted_) Timer::getInstance()->killTimer(id);
        else timer = id;
    }
    GuideSystem::getInstance()->clearBtnTips("cam_war");
    // onHide deletes the action, so each show after a hide makes a new one; a repeated show reuses
    // the one it has.
    if (!tickAction) tickAction = TimerAction::New(elem(kPanel), kPollMs, Value(), &CampWarWindow::onPoll, this);
    tickAction->run();
}

void CampWarWindow::onHide() {
    UnRegisterEvent(EventDefine::ACTIVITY_STATE_LIST, &CampWarWindow::onActivityStateList, this);
    if (ui::Control* panel = mElemList[kPanel]) panel->setVisible(false);
    // The rings are only stopped and are kept for the next show, while the poll action is deleted
    // and made anew.
    stopRings();
    stopCountdown();
    if (tickAction) Delete(tickAction);
    tickAction = nullptr;
}

void CampWarWindow::updateFrame() { refresh(); }

void CampWarWindow::refresh() {
    CampWarActivity* war = campWar();
    const Value info = war ? war->getWarInfo() : Value::table();
    // Once a side is known it holds until the next onShow; a later answer with another side does
    // not change the mark.
    if (choseSide == 0) choseSide = info.get("mySide").toInteger();
    // No activity object counts as closed. The last winner's mark shows only while the war is
    // closed.
    const bool open = war && war->getActTimeLeft() != 0;
    const int64_t lastWin = info.get("lastWin").toInteger();
    for (const Camp& camp : kCamps) {
        if (ui::Control* mark = elem(camp.chosen)) mark->setVisible(choseSide == camp.side);
        if (ui::Control* mark = elem(camp.win)) mark->setVisible(!open && lastWin == camp.side);
        if (ui::Control* label = elem(camp.label))
            label->setTitle(format(Localize_cns(camp.labelKey), info.get(camp.countField).toInteger()));
    }
}

// ---- the countdown

void CampWarWindow::stopCountdown() {
    // Zero means no timer, as in countdownRuns, so stopping twice is harmless.
    if (timer) Timer::getInstance()->killTimer(timer);
    timer = 0;
}

void CampWarWindow::onCountdownTick(double) {
    // During setTimer there is no id yet, so the stop is left for onShow to finish.
    const auto stop = [&] {
        if (starting_) stopWhenStarted_ = true;
        else stopCountdown();
    };
    ui::Control* line = elem("time");
    CampWarActivity* war = campWar();
    // The server's word comes before the clock: once it reports the war open, the countdown ends
    // even if local time still shows a wait.
    if (war && war->getServerOpen()) {
        if (line) line->setTitle(Localize_cns("CAMPWAR_KAIQISHIJIAN"));
        for (const Camp& camp : kCamps)
            if (ui::Control* mark = elem(camp.win)) mark->setVisible(false);
        stop();
        return;
    }
    const LocalDate now = localDateOf(GetServerTime()).value_or(LocalDate{});
    const int64_t wait = waitToOpening(now.weekDay, now.hour, now.minute, now.second);
    // The opening has come by the clock: the line goes back to the opening-times text. The timer
    // is not started again until the next onShow.
    if (wait <= 0) {
        if (line) line->setTitle(Localize_cns("CAMPWAR_KAIQISHIJIAN"));
        stop();
        return;
    }
    if (line) line->setTitle(Localize_cns("FINAL_BOSS_TIPS9") + simple_transform_time(wait).second.hms());
}

// ---- actions

void CampWarWindow::onPoll(Object*) {
    sendBareRequest(opCodes::C2G_ZHENXING_QUERY_INFO);
    // Started again after each firing, which is what makes the query repeat until onHide deletes
    // the action.
    if (tickAction) tickAction->run();
}

void CampWarWindow::onRingTurned(Object* action) {
    // One action covers one turn; running it again when it ends keeps the ring turning.
    if (auto* ring = dynamic_cast<RotateAction*>(action)) ring->run();
}

void CampWarWindow::stopRings() {
    for (auto& [name, a] : actionList) a->stop();
}

// ---- events and taps

void CampWarWindow::onActivityStateList(const Value& args) {
    // An entry that is absent or false changes nothing: this handler only ever sets the open state
    // and does not clear it.
    if (!args.get("stateList").get(static_cast<int64_t>(OrdinaryActivityIndex::ZHENYING)).truthy()) return;
    if (ui::Control* glow = elem("enter_btn")->findChild(kAnimboxName)) glow->setVisible(true);
    if (CampWarActivity* war = campWar()) war->setServerOpen(true);
}

// The checks run in order of level, opening and team, and the first that fails gives its message
// and ends the tap, so the player sees one reason at a time.
void CampWarWindow::onClickEnter(const Value&) {
    CampWarActivity* war = campWar();
    if (GetHeroProperty("level").toInteger() < kEnterLevel) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("CAMPWAR_DENGJIXIANSHI"));
        return;
    }
    if (!war || war->getActTimeLeft() == 0) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("HUODONGWEIKAIQI"));
        return;
    }
    if (TeamSystem::getInstance()->isHaveTeam()) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("CAMPWAR_BUNENGZUDUI"));
        return;
    }
    // The side comes from the war info through refresh, and is 0 if the info named none.
    sendZhenxingEnter(choseSide);
}

void CampWarWindow::onClickShop(const Value&) {
    sendItemSellList(Message_C2G_ITEM_SELL_LIST::NPC_TYPE, ZHENYING_SELLID);
    WngMrg::getInstance()->showWindow("CampWarExchangeFrame");
}

void CampWarWindow::onClickRule(const Value&) {
    if (auto* rules = WngMrg::getInstance()->getWindow<BossExplainFrame>("BossExplainFrame"))
        rules->showWithActivity("warfare", Localize_cns("CAMPWAR_GUIZE"));
}

}  // namespace rpg
