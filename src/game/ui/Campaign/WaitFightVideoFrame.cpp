/*
 * Drives the overlay with two event registrations, one timer and one rotation. init registers the
 * apply event, whose handler shows the window. onShow then adds the begin event, the timer and the
 * spin, and onHide ends those three while the apply registration stays, so the next request can
 * show the window again. release, run by both onUnLoad and destory, drops everything, and its
 * steps do nothing when their resource is already gone, so a second run changes nothing.
 */
#include "game/ui/Campaign/WaitFightVideoFrame.h"

#include <cmath>
#include <string>

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/Actions.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
constexpr float kRingX = (DESIGN_WIDTH - WaitFightVideoFrame::kRingSize) / 2;
constexpr float kRingY = (DESIGN_HEIGHT - WaitFightVideoFrame::kRingSize) / 2;
}  // namespace

WindowDesc WaitFightVideoFrame::describe() {
    using T = ui::ControlType;
    constexpr float ring = kRingSize;
    return {
        .path = "Campaign/WaitFightVideoFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_ALWAYS,
        .init = true,
        .controls = {
            {.index_type = T::Label, .name = "di", .x = kRingX, .y = kRingY, .w = ring, .h = ring,
             .image = "di", .touchPassThrough = true},
            {.index_type = T::Label, .name = "zhuanDong", .x = kRingX, .y = kRingY, .w = ring, .h = ring,
             .image = "zhuanDong", .touchPassThrough = true},
            {.index_type = T::Label, .name = "time", .x = kRingX, .y = kRingY, .w = ring, .h = ring,
             .font = "ht_30_cc", .color = "red", .touchPassThrough = true},
            {.index_type = T::Label, .name = "wait", .x = 0, .y = kRingY + ring + 10, .w = DESIGN_WIDTH, .h = 40,
             .titleKey = "FIGHT_VIDEO_WAIT", .font = "ht_24_cc", .color = "white", .touchPassThrough = true},
        },
    };
}

void WaitFightVideoFrame::init(Args&) { listenApply(true); }

void WaitFightVideoFrame::destory() { release(); }

void WaitFightVideoFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT, 0, 0);
    mRootFrame->setLayer(ui::Layer::Modal);
    createControls();
}

// Unloading drops the show's registration too: nothing shows the overlay again until it is made anew.
void WaitFightVideoFrame::onUnLoad() { release(); }

void WaitFightVideoFrame::release() {
    listenBegin(false);
    listenApply(false);
    stopCountdown();
    // The pointer must be nulled after the delete: onShow makes a new action only when it is null,
    // and onHide and onRotateFinish test it before use.
    if (rotateAction) Delete(rotateAction);
    rotateAction = nullptr;
}

void WaitFightVideoFrame::onShow() {
    BaseWnd::onShow();
    listenBegin(true);
    mRootFrame->setModal(true);
    mRootFrame->setVisible(true);
    // A second show while the timer runs keeps that timer and its count. tick restarts from 0 only
    // together with a new timer, which is the case after a hide.
    if (!timerId) {
        timerId = Timer::getInstance()->setTimer(&WaitFightVideoFrame::onTick, this, kTickMs);
        tick = 0;
    }
    if (!rotateAction) {
        // The ring turns about its own centre (the kit's `anchor` false would swing it about its
        // corner, off the outer ring).
        rotateAction = RotateAction::New(elem("zhuanDong"), kTurnMs, Value::record({{"angle", 360}}),
                                         &WaitFightVideoFrame::onRotateFinish, this);
    }
    // The action outlives a hide, so it is stopped before it runs, whatever state the last show
    // left it in.
    rotateAction->stop();
    rotateAction->run();
    // Blank until the first tick; otherwise the last number of the previous show would stand there
    // for a second.
    if (ui::Control* time = elem("time")) time->setTitle("");
}

void WaitFightVideoFrame::onHide() {
    listenBegin(false);
    if (mRootFrame) {
        mRootFrame->setVisible(false);
        mRootFrame->setModal(false);
    }
    stopCountdown();
    if (rotateAction) rotateAction->stop();
    BaseWnd::onHide();
}

void WaitFightVideoFrame::onVideoApply(const Value&) {
    // A request while shown changes nothing: the countdown runs on.
    if (!isVisible()) showWnd();
}

void WaitFightVideoFrame::onVideoBegin(const Value&) { hideWnd(); }

void WaitFightVideoFrame::onTick(double ms) {
    tick += ms;
    // Counts elapsed time, not calls, so a late tick skips numbers. At 1000 ms k is 1 and the
    // title 10, at 10000 ms k is 10 and the title 1. At 11000 ms k is 11, and the window hides
    // before a 0 could be written.
    const auto k = static_cast<int>(std::floor(tick / kTickMs));
    if (k > kSeconds) {
        hideWnd();
        return;
    }
    if (ui::Control* time = elem("time")) time->setTitle(std::to_string(kSeconds + 1 - k));
}

// Keeps the ring turning: a finished turn of 360 degrees starts the next one. The visibility test
// ends this chain once the window is hidden.
void WaitFightVideoFrame::onRotateFinish() {
    if (isVisible() && rotateAction) rotateAction->run();
}

// The flag is the caller's own member, so the two events are tracked apart. A call that asks for
// the state already held returns at once.
void WaitFightVideoFrame::listen(const std::string& event, const EventHandler& handler, bool& registered, bool on) {
    if (on == registered) return;
    registered = on;
    if (on) RegisterEvent(event, handler, this);
    else UnRegisterEvent(event, handler, this);
}

void WaitFightVideoFrame::listenApply(bool on) {
    listen(EventDefine::COMBAT_FIGHT_VIDEO_APPLY, &WaitFightVideoFrame::onVideoApply, applyRegistered_, on);
}

void WaitFightVideoFrame::listenBegin(bool on) {
    listen(EventDefine::COMBAT_FIGHT_VIDEO_BEGIN, &WaitFightVideoFrame::onVideoBegin, beginRegistered_, on);
}

// Zeroing the id makes a repeated call harmless and lets the next onShow start a fresh timer.
void WaitFightVideoFrame::stopCountdown() {
    if (timerId) Timer::getInstance()->killTimer(timerId);
    timerId = 0;
}

}  // namespace rpg
