/*
 * Shows the legion war's status and passes the player's taps on to the war activity. Everything
 * that depends on the status goes through paint: a show or a status event calls it with refresh
 * set, which restarts the one-second timer, and each tick calls it without, which only redraws.
 * The status number is turned into a highlight, a countdown line and a stage text by lookOf. The
 * timer and the event registration both hold this object, so hiding releases both and the
 * destructor stops the timer again.
 */
#include "game/ui/Activity/OrdinaryActivity/LegionWarfareWindow.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Common/BossExplainFrame.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {

// None means that there is no mode to highlight or no line to count down.
enum class Mode { None, Champion, Out };

// What a status shows: the highlighted mode, the mode whose line counts down, its text and stage.
struct StatusLook {
    Mode highlight = Mode::None;
    Mode line = Mode::None;
    const char* textKey = "";
    int stage = 0;
};

StatusLook lookOf(int status) {
    // Statuses 2 and 3 belong to Champion, 4 and 5 to Out. The stage number falls as the status
    // rises: 2 gives 53 + 4 = 57, and 5 gives 53 + 1 = 54.
    if (status >= 2 && status <= 5) {
        const Mode m = status <= 3 ? Mode::Champion : Mode::Out;
        return {m, m, "LEGION_WARFARE_CONTENT52", 53 + (6 - status)};
    }
    // Here the order is reversed: 11 and 12 belong to Out, 13 and 14 to Champion, and the stage
    // rises from 54 to 57. So 5 and 11 share stage text 54, just as 2 and 14 share 57. These
    // statuses count down without a highlight.
    if (status >= 11 && status <= 14) {
        const Mode m = status <= 12 ? Mode::Out : Mode::Champion;
        return {Mode::None, m, "LEGION_WARFARE_CONTENT53", 53 + (status - 10)};
    }
    // Any other status, 0 and 1 included, has neither highlight nor countdown line; paint handles
    // the hint for status 1 itself.
    return {};
}

// Mode::None would fall through to the Out element here and in lineOf, so callers must rule it out
// first.
const char* glowOf(Mode m) { return m == Mode::Champion ? "legionWar_championGlow" : "legionWar_outGlow"; }
const char* lineOf(Mode m) { return m == Mode::Champion ? "legionWar_championTime" : "legionWar_outTime"; }

}  // namespace

// The activity is looked up once and kept for the page's lifetime. It may be null, which is why
// each use checks it.
LegionWarfareWindow::LegionWarfareWindow(BaseWnd* host, ui::Control* rootFrame, ui::Control* rootWindow)
    : ActivityBaseWnd(host, rootFrame, rootWindow),
      activity_(GetActivityAs<LegionWarfareActivity>(ActivityDefine::LegionWarfare)) {}

LegionWarfareWindow::~LegionWarfareWindow() { stopTimer(); }

void LegionWarfareWindow::onLoad() {
    using T = ui::ControlType;
    const std::string p = kPanel;
    const auto modeButton = [&](const char* name, const char* key, float x, EventHandler tap) {
        return ElemInfo{.index_type = T::Button, .name = name, .parent = p, .x = x, .y = 300, .w = 220, .h = 90,
                        .titleKey = key, .font = "ht_30_cc_stroke_ublack", .color = "white",
                        .scale_image = "anNiu7_default", .event_name = ui::UiEvent::MouseUp, .fun_index = tap};
    };
    ui_util::CreateElem(
        {
            {.index_type = T::Window, .name = p, .x = kPanelX, .y = kPanelY, .w = kPanelW, .h = kPanelH, .visible = false},
            {.index_type = T::Label, .name = "legionWar_bg", .parent = p, .x = 0, .y = 0, .w = 600, .h = 280,
             .image = "wuDouHui_01"},
            {.index_type = T::Button, .name = "legionWar_rule", .parent = p, .x = 540, .y = 10, .w = 50, .h = 50,
             .image = "TKZTshuoMing", .event_name = ui::UiEvent::MouseUp, .fun_index = &LegionWarfareWindow::onClickRule},
            modeButton("legionWar_champion", "LEGION_WARFARE_CONTENT4", 40, &LegionWarfareWindow::onClickChampion),
            modeButton("legionWar_out", "LEGION_WARFARE_CONTENT5", 340, &LegionWarfareWindow::onClickOut),
            {.index_type = T::Label, .name = "legionWar_championCaption", .parent = p, .x = 0, .y = 395, .w = 300,
             .h = 36, .titleKey = "LEGION_WARFARE_CONTENT31", .font = "ht_22_cc_stroke_ublack", .color = "oldlace"},
            {.index_type = T::Label, .name = "legionWar_outCaption", .parent = p, .x = 300, .y = 395, .w = 300, .h = 36,
             .titleKey = "LEGION_WARFARE_CONTENT30", .font = "ht_22_cc_stroke_ublack", .color = "oldlace"},
            {.index_type = T::Label, .name = "legionWar_championTime", .parent = p, .x = 0, .y = 435, .w = 300, .h = 60,
             .title = "", .font = "ht_20_cc_stroke_ublack", .color = "lime", .visible = false},
            {.index_type = T::Label, .name = "legionWar_outTime", .parent = p, .x = 300, .y = 435, .w = 300, .h = 60,
             .title = "", .font = "ht_20_cc_stroke_ublack", .color = "lime", .visible = false},
            {.index_type = T::AnimBox, .name = "legionWar_championGlow", .parent = p, .x = 30, .y = 290, .w = 240,
             .h = 110, .anim_name = "guideFang", .visible = false, .touchPassThrough = true},
            {.index_type = T::AnimBox, .name = "legionWar_outGlow", .parent = p, .x = 330, .y = 290, .w = 240, .h = 110,
             .anim_name = "guideFang", .visible = false, .touchPassThrough = true},
            {.index_type = T::Button, .name = "legionWar_global", .parent = p, .x = 20, .y = 520, .w = 180, .h = 110,
             .title = Localize_cns("GOLBAL_JUNTUAN_KAIQI"), .font = "ht_22_cc_stroke_ublack", .color = "gold",
             .image = "kuaFujunTuan_bt1", .event_name = ui::UiEvent::MouseUp,
             .fun_index = &LegionWarfareWindow::onClickGlobal},
            {.index_type = T::Button, .name = "legionWar_apply", .parent = p, .x = 400, .y = 530, .w = 180, .h = 70,
             .titleKey = "LEGION_WARFARE_CONTENT2", .font = "ht_26_cc_stroke_ublack", .color = "white",
             .scale_image = "anNiu7_default", .event_name = ui::UiEvent::MouseUp,
             .fun_index = &LegionWarfareWindow::onClickApply},
            {.index_type = T::Label, .name = "legionWar_applyHint", .parent = p, .x = 300, .y = 605, .w = 300, .h = 40,
             .titleKey = "LEGION_WARFARE_CONTENT59", .font = "ht_20_cc_stroke_ublack", .color = "lime",
             .visible = false},
        },
        rootFrame_, mElemList, this);
    // The glow animations start once at load; after that paint only shows or hides them.
    for (const char* glow : {"legionWar_championGlow", "legionWar_outGlow"})
        if (auto* anim = elem<ui::AnimBox>(glow)) anim->play(true);
}

void LegionWarfareWindow::onShow() {
    // Registering before onStart means that a status event raised during the start already reaches
    // this page. The paint at the end draws the status known so far without waiting for an event.
    RegisterEvent(EventDefine::LEGION_WARFARE_GET_STATUS, &LegionWarfareWindow::onRefresh, this);
    if (ui::Control* panel = elem(kPanel)) panel->setVisible(true);
    GuideSystem::getInstance()->clearBtnTips("legion_war");
    if (activity_) activity_->onStart();
    paint(true);
}

void LegionWarfareWindow::onHide() {
    UnRegisterEvent(EventDefine::LEGION_WARFARE_GET_STATUS, &LegionWarfareWindow::onRefresh, this);
    if (ui::Control* panel = mElemList[kPanel]) panel->setVisible(false);
    if (activity_) activity_->onStop();
    stopTimer();
}

void LegionWarfareWindow::onRefresh(const Value&) { paint(true); }

void LegionWarfareWindow::onTick(double) { paint(false); }

// Clearing the id makes a second call do nothing and lets countdownRuns report the stop.
void LegionWarfareWindow::stopTimer() {
    if (timer_) Timer::getInstance()->killTimer(timer_);
    timer_ = 0;
}

void LegionWarfareWindow::paint(bool refresh) {
    // Everything that depends on the status is hidden first, so a change of status leaves nothing
    // behind from the previous one and each early return below ends with the countdown lines
    // hidden.
    for (const char* name : {"legionWar_championGlow", "legionWar_outGlow", "legionWar_championTime",
                             "legionWar_outTime", "legionWar_applyHint"})
        if (ui::Control* c = elem(name)) c->setVisible(false);
    // Without an activity the pair is {0, 0}, which shows nothing and stops the timer.
    const auto [status, nextTime] = activity_ ? activity_->getCurLegionWarStatus() : std::pair<int, int64_t>{0, 0};
    const StatusLook look = lookOf(status);
    if (look.highlight != Mode::None) {
        if (ui::Control* glow = elem(glowOf(look.highlight))) glow->setVisible(true);
    } else if (status == 1) {
        if (ui::Control* hint = elem("legionWar_applyHint")) hint->setVisible(true);
    }
    // A next time of 0 ends the countdown, while a negative one returns without touching the
    // timer.
    if (nextTime == 0) {
        stopTimer();
        return;
    }
    if (nextTime < 0) return;
    const int64_t left = nextTime - GetServerTime();
    // Exactly 0 seconds left is still drawn as a countdown; only a time already past stops the
    // timer.
    if (left < 0) {
        stopTimer();
        return;
    }
    // The old timer is killed before the new one is set, so repeated status events never leave two
    // running. Ticks skip this block and so keep the current timer.
    if (refresh) {
        stopTimer();
        timer_ = Timer::getInstance()->setTimer(&LegionWarfareWindow::onTick, this, kTickMs, false);
    }
    if (look.line == Mode::None) return;
    const std::string stageName = Localize_cns("LEGION_WARFARE_CONTENT" + std::to_string(look.stage));
    if (ui::Control* line = elem(lineOf(look.line))) {
        // With 3725 seconds left the values are 1, 2 and 5. Hours are not wrapped into days, so
        // 90000 seconds give 25 hours.
        line->setTitle(format(Localize_cns(look.textKey), stageName, left / 3600, (left % 3600) / 60, left % 60));
        line->setVisible(true);
    }
}

// ---- taps

void LegionWarfareWindow::onClickRule(const Value&) {
    if (auto* rules = WngMrg::getInstance()->getWindow<BossExplainFrame>("BossExplainFrame"))
        rules->showWithActivity("LegionWarfare", Localize_cns("LEGION_WARFARE_CONTENT1"));
}

void LegionWarfareWindow::onClickChampion(const Value&) {
    if (activity_) activity_->enterChampionModel();
}

void LegionWarfareWindow::onClickOut(const Value&) {
    if (activity_) activity_->enterOutModel();
}

void LegionWarfareWindow::onClickGlobal(const Value&) {
    // The hub window is shown before the stage query is sent, so opening it does not wait for the
    // answer.
    WngMrg::getInstance()->showWindow("GlobalLegionFrame");
    sendBareRequest(opCodes::C2G_FACTIONWARSERVER_QUERY_STAGEEX);
}

void LegionWarfareWindow::onClickApply(const Value&) {
    if (activity_) activity_->sendMsgToApplyWar();
}

}  // namespace rpg
