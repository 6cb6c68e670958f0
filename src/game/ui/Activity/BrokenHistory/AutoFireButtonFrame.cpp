/*
 * Drives the auto-fight button and two clocks, with the activity object holding the on/off state.
 * A tap only flips that state; onRefresh reads it back, paints the button and starts or stops the
 * countdown to match. When the countdown runs out, onTick flips the state itself and starts the
 * idle watch, which ends with a press on the screen, an unload or the request to leave. The clocks
 * can run without controls, so their handlers check mbLoad before painting.
 */
#include "game/ui/Activity/BrokenHistory/AutoFireButtonFrame.h"

#include <algorithm>

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/ChaosWorld.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/MapActivities.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/logic/systems/TeamSystem.h"
#include "launch/framework/Event.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;

// May be null, so the callers test the result before using it.
BrokenHistoryActivity* autoField() { return GetActivityAs<BrokenHistoryActivity>(ActivityDefine::BrokenHistory); }
}  // namespace

WindowDesc AutoFireButtonFrame::describe() {
    return {
        .path = "Activity/BrokenHistory/AutoFireButtonFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Button, .name = "auto_btn", .x = 50, .y = 0, .w = 100, .h = 80,
             .titleKey = "HUNDUNSHIJIE33", .font = "ht_20_cc_stroke", .color = "white", .image = "ziDongZhanDou_default",
             .event_name = E::MouseUp, .fun_index = &AutoFireButtonFrame::onClickSwitch},
            {.index_type = T::Label, .name = "count_down", .x = 0, .y = 82, .w = kWidth, .h = 26, .title = "",
             .font = "ht_20_cc_stroke", .color = "lime", .touchPassThrough = true},
            {.index_type = T::Label, .name = "vip_tip", .x = 0, .y = 110, .w = kWidth, .h = 26,
             .titleKey = "HUNDUNZIDONGSHIJIAN", .font = "ht_18_cc_stroke", .color = "gold", .visible = false,
             .touchPassThrough = true},
        },
    };
}

void AutoFireButtonFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kWidth, kHeight, 0, kY);
    mRootFrame->setTouchPassThrough(true);
    createControls();
}

// The countdown and the idle watch outlive a hide, not the controls.
void AutoFireButtonFrame::onUnLoad() { stopAll(); }

void AutoFireButtonFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
    onRefresh();
}

void AutoFireButtonFrame::onHide() {
    if (mRootFrame) mRootFrame->setVisible(false);
    BaseWnd::onHide();
}

Value AutoFireButtonFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation != "onRefresh") return BaseWnd::layerCall(operation, args);
    // Before the load there are no controls to paint; onShow refreshes anyway, so a skipped call
    // loses nothing.
    if (mbLoad) onRefresh();
    return Value();
}

void AutoFireButtonFrame::onRefresh(const Value&) {
    BrokenHistoryActivity* field = autoField();
    TeamSystem* team = TeamSystem::getInstance();
    // A hero without a team or a captain may use the switch, a plain member may not.
    bool enabled = !team->isHaveTeam() || team->isCaptain();
    const bool on = field && field->getAutoFire();
    if (field) {
        const int64_t area = std::get<0>(field->getCurRoom()).toInteger();
        // An area on the list disables the button even for a captain; the state and a running
        // countdown are left alone.
        if (std::find(NOT_AUTOFIGHT_BROKEN.begin(), NOT_AUTOFIGHT_BROKEN.end(), area) != NOT_AUTOFIGHT_BROKEN.end())
            enabled = false;
    }
    if (auto* button = elem("auto_btn")) {
        button->setEnabled(enabled);
        button->setTitle(Localize_cns(on ? "HUNDUNSHIJIE32" : "HUNDUNSHIJIE33"));
        button->setImage(on ? "ziDongZhanDou_pressed" : "ziDongZhanDou_default");
    }
    // Refreshes can come often: startCountdown does nothing while the countdown runs, so they do
    // not extend the time.
    if (on) startCountdown();
    else stopCountdown();
    // Hidden until the next tick, which decides from the VIP level whether it shows.
    if (ui::Control* tip = elem("vip_tip")) tip->setVisible(false);
}

void AutoFireButtonFrame::onClickSwitch(const Value&) {
    if (BrokenHistoryActivity* field = autoField()) field->setAutoFire(!field->getAutoFire());
}

// Looks through the level's privileges for the entry whose index is "robberHook" and takes its
// first parameter. A level without a row or without that entry gives 0.
int64_t AutoFireButtonFrame::robberHookBonus(const Value& vipLevel) {
    const Value row = GetDataRow("VipPrivilege", vipLevel);
    if (!row.isTable()) return 0;
    for (const auto& [key, entry] : *row.tablePtr())
        if (entry.isTable() && entry.get("index").toString() == "robberHook") return entry.get("param").get(1).toInteger();
    return 0;
}

void AutoFireButtonFrame::startCountdown() {
    if (countdown_.isRunning()) return;
    const Value vip = GetHeroPropertyInfo().get("VIP_level");
    // The level is read once, so a rise during the run changes neither the end time nor the tip.
    vipAtStart_ = vip.toInteger();
    // With a bonus of 300 the end lies 600 + 300 = 900 seconds ahead. Keeping the end time instead
    // of a counter means a late tick does not stretch the run.
    endTime_ = GetServerTime() + kAutoSeconds + robberHookBonus(vip);
    countdown_.start(&AutoFireButtonFrame::onTick, this);
}

void AutoFireButtonFrame::stopCountdown() {
    if (!countdown_.isRunning()) return;
    countdown_.stop();
    // The countdown can be stopped while the window is unloaded, when there is no text to clear.
    if (!mbLoad) return;
    if (ui::Control* line = elem("count_down")) line->setTitle("");
    if (ui::Control* tip = elem("vip_tip")) tip->setVisible(false);
}

void AutoFireButtonFrame::onTick(double) {
    const int64_t left = endTime_ - GetServerTime();
    ui::Control* tip = mbLoad ? elem("vip_tip") : nullptr;
    // At 0 the clock is still shown; the run-out comes with the first tick that finds -1 or less.
    if (left >= 0) {
        if (ui::Control* line = mbLoad ? elem("count_down") : nullptr) line->setTitle(fieldClockText(left));
        // Levels 0 to 2 see the tip, level 3 and above do not.
        if (tip) tip->setVisible(vipAtStart_ < kTipBelowVip);
        return;
    }
    if (tip) tip->setVisible(false);
    // Stopped before the state is flipped, so a refresh set off by the flip does not meet the old
    // countdown still running.
    stopCountdown();
    if (BrokenHistoryActivity* field = autoField()) field->setAutoFire(!field->getAutoFire());
    startIdleWatch();
}

// Each run-out watches on its own: a watch still running from an earlier one gives way.
void AutoFireButtonFrame::startIdleWatch() {
    endIdleWatch();
    idleSumMs_ = 0;
    RegisterEvent(EventDefine::ROOTWINDOW_MOUSE_DOWN, &AutoFireButtonFrame::onScreenPress, this);
    idleTimer_ = Timer::getInstance()->setTimer(&AutoFireButtonFrame::onIdleTick, this, 1000);
}

// A non-zero idleTimer_ stands for both the timer and the press handler; they are set up and given
// back together, so a second call does nothing.
void AutoFireButtonFrame::endIdleWatch() {
    if (!idleTimer_) return;
    UnRegisterEvent(EventDefine::ROOTWINDOW_MOUSE_DOWN, &AutoFireButtonFrame::onScreenPress, this);
    Timer::getInstance()->killTimer(idleTimer_);
    idleTimer_ = 0;
}

void AutoFireButtonFrame::onIdleTick(double elapsedMs) {
    FightSystem* fight = FightSystem::getInstance();
    // Time in battle is not counted, but it does not reset the sum either: 40 seconds idle, a
    // fight and 20 more make 60000, which is not yet over the limit, and the next tick of about
    // 1000 ms is.
    if (!fight->isFight() || fight->isFightEnding()) idleSumMs_ += elapsedMs;
    if (idleSumMs_ <= kIdleLimitMs) return;
    // Ended before the request, so one watch asks to leave only once.
    endIdleWatch();
    if (BrokenHistoryActivity* field = autoField()) field->SendLeave();
}

// One press ends the watch altogether rather than restarting its sum; the next run-out begins a
// new one.
void AutoFireButtonFrame::onScreenPress(const Value&) { endIdleWatch(); }

// Stops the countdown directly instead of through stopCountdown, so no control is touched while
// the window is being taken down.
void AutoFireButtonFrame::stopAll() {
    countdown_.stop();
    endIdleWatch();
}

}  // namespace rpg
