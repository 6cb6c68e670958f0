/*
 * Shows a spinner while the game waits and holds back input meanwhile. A begin event starts a
 * delay, during which input may be locked; if the end event comes first, the spinner does not
 * appear. When the delay runs out the lock is lifted and the window shows as modal, and a second
 * timer turns the ring until the end event or a time limit hides it. Hiding stops that timer and
 * enables input again.
 */
#include "game/ui/Common/MsgWaitingFrame.h"

#include <cmath>

#include "engine/ui/UiSystem.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/LayerClass.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Timer.h"

namespace rpg {

void setViewInputEnabled(bool on) {
    // Falls back to the engine's own UI system while gb.ui_sys is not set.
    if (gb.ui_sys) gb.ui_sys->setInputEnabled(on);
    else ui::UiSystem::get().setInputEnabled(on);
}

void MsgWaitingFrame::init(Args&) {
    delayShowTimer = timerId = 0;
    during = 0;
    bShowAlways = false;
    RegisterEvent(EventDefine::MSG_WAIT_BEGIN, &MsgWaitingFrame::onMsgWaitBegin, this);
    RegisterEvent(EventDefine::MSG_WAIT_END, &MsgWaitingFrame::onMsgWaitEnd, this);
}

void MsgWaitingFrame::destory() {
    UnRegisterEvent(EventDefine::MSG_WAIT_BEGIN, &MsgWaitingFrame::onMsgWaitBegin, this);
    UnRegisterEvent(EventDefine::MSG_WAIT_END, &MsgWaitingFrame::onMsgWaitEnd, this);
    // Nothing may leave the view locked once the spinner is gone.
    if (delayShowTimer) {
        stopDelay();
        setViewInputEnabled(true);
    }
    stopSpin();
}

// The spinner and its text only show the wait: taps pass through to the input lock beneath.
WindowDesc MsgWaitingFrame::describe() {
    using T = ui::ControlType;
    // The text strip is wider than the 116 ring and centred on it: x = 58 - 100 = -42, so it
    // reaches 42 past each side.
    return {
        .path = "Common/MsgWaitingFrame",
        .group = COMMON_GROUP,
        .mode = LOAD_ALWAYS,
        .init = true,
        .common = true,
        .controls = {
            {.index_type = T::Window, .name = "Circle_frame", .x = 0, .y = 0, .w = 116, .h = 116, .image = "zhuanDong",
             .touchPassThrough = true},
            {.index_type = T::Window, .name = "star_frame", .x = 0, .y = 0, .w = 116, .h = 116, .image = "di",
             .touchPassThrough = true},
            {.index_type = T::Window, .name = "info_frame", .x = 58 - 100, .y = 58 - 15, .w = 200, .h = 30,
             .touchPassThrough = true},
            {.index_type = T::Label, .name = "info", .parent = "info_frame", .x = 0, .y = 0, .w = 200, .h = 30,
             .font = "ht_18_cc", .color = "white", .scale_image = "xuanXiangHeiDi", .touchPassThrough = true},
        },
    };
}

void MsgWaitingFrame::onLoad() {
    const float cx = DESIGN_WIDTH / 2.0f, cy = DESIGN_HEIGHT / 2.0f;
    ui_util::SetFrameSize(mRootFrame, 116, 116, cx - 58, cy - 58);
    createControls();
}

void MsgWaitingFrame::onMsgWaitBegin(const Value& record) {
    // A begin during a pending delay is ignored together with its text and options; those of the
    // first one stand.
    if (delayShowTimer) return;
    delayShowTimer = Timer::getInstance()->setTimer(&MsgWaitingFrame::onDelayEnd, this, kDelayMs);
    const bool hasRecord = record.isTable();
    // An event without a record locks input; a record does so only with lockInput set.
    if (!hasRecord || record["lockInput"].asBool()) setViewInputEnabled(false);
    bShowAlways = hasRecord && record["bAlways"].asBool();
    text = hasRecord && record["text"].isText() ? record["text"].text() : std::string();
}

void MsgWaitingFrame::stopDelay() {
    if (!delayShowTimer) return;
    Timer::getInstance()->killTimer(delayShowTimer);
    delayShowTimer = 0;
}

void MsgWaitingFrame::stopSpin() {
    if (!timerId) return;
    Timer::getInstance()->killTimer(timerId);
    timerId = 0;
}

void MsgWaitingFrame::onDelayEnd(double) {
    // Timers repeat, as onSpin relies on, so the delay has to end its own. Clearing the id also
    // lets the next begin through.
    stopDelay();
    setViewInputEnabled(true);
    // The wait's own value: a show in between (another operation) must not unbind it.
    const bool always = bShowAlways;
    showWnd();
    bShowAlways = always;
    if (ui::Control* info = mElemList["info"]) info->setTitle(text);
    if (ui::Control* strip = mElemList["info_frame"]) strip->setVisible(!text.empty());
}

void MsgWaitingFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setModal(true);
    // If the ring is already turning, the time counted so far stays, so showing again does not
    // extend the limit.
    if (timerId) return;
    during = 0;
    timerId = Timer::getInstance()->setTimer(&MsgWaitingFrame::onSpin, this, kSpinMs);
}

void MsgWaitingFrame::onSpin(double dt) {
    during += dt;
    if (!bShowAlways && during > MAX_MSG_WAIT_TIME) {
        hideWnd();
        return;
    }
    // One turn takes 1200 of elapsed time: at 1500, 1500 * 0.3 is 450, which wraps to 90 degrees.
    if (ui::Control* ring = mElemList["Circle_frame"]) ring->setRotation(static_cast<float>(std::fmod(during * 0.3, 360.0)));
}

void MsgWaitingFrame::onMsgWaitEnd(const Value&) {
    if (delayShowTimer) {
        stopDelay();
        setViewInputEnabled(true);
    }
    if (isVisible()) hideWnd();
}

void MsgWaitingFrame::onHide() {
    if (ui::Control* frame = getRootFrame()) frame->setModal(false);
    BaseWnd::onHide();
    stopSpin();
    // The exemption from the time limit ends with this wait; the next one must ask for it again.
    bShowAlways = false;
    setViewInputEnabled(true);
}


}  // namespace rpg
