/*
 * Shows one line of text, waits, fades it out and hides the window. updateMsg() fits the strip to
 * its text and updateTimer() starts the wait; onCountdown() then swaps the timer for an alpha
 * fade, whose finish event brings onFadeEnd() to hide the window. TimeId and frameAction hold the
 * running stage, with 0 for none, and resetTimer() ends either one.
 */
#include "game/ui/Common/ScreenTipsFrame.h"

#include "engine/ui/RichText.h"
#include "game/logic/LayerClass.h"
#include "game/ui/Common/MsgSystem.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Timer.h"

namespace rpg {

// The line only tells: taps go on to what lies beneath.
WindowDesc ScreenTipsFrame::describe() {
    return {
        .path = "Common/ScreenTipsFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_ALWAYS,
        .controls = {
            {.index_type = ui::ControlType::RichDisplayer, .name = "msg", .x = 0, .y = 7, .w = 620, .h = 50,
             .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VREVERSE, .touchPassThrough = true},
        },
    };
}

void ScreenTipsFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, 620, 60, (DESIGN_WIDTH - 620) / 2.0f, 150);
    ui_util::CreateCrossScaleImagePtr(mRootFrame, "tongYongZiYuanDiTiao");
    mRootFrame->setLayer(ui::Layer::Effect);
    mRootFrame->setMessageFlag(ui::MSG_ALL_MOUSE);
    createControls();
}

void ScreenTipsFrame::onUnLoad() {
    resetTimer();
}

void ScreenTipsFrame::onShow() {
    BaseWnd::onShow();
    // Undoes the transparency and position an earlier showing may have left.
    mRootFrame->setAlpha(255);
    mRootFrame->setPos((DESIGN_WIDTH - mRootFrame->width()) / 2, 150);
}

void ScreenTipsFrame::onHide() {
    BaseWnd::onHide();
    resetTimer();
}

void ScreenTipsFrame::updateMsg(const std::string& msg) {
    auto* displayer = elem<ui::RichDisplayer>("msg");
    if (!displayer) return;
    // The frame takes the height the filled text reports, so the strip grows with a longer
    // message.
    const float h = fillTipText(displayer, msg, "ht_28_cc", 50);
    displayer->setSize(620, h);
    mRootFrame->setSize(620, h);
}

void ScreenTipsFrame::resetTimer() {
    if (TimeId) {
        Timer::getInstance()->killTimer(TimeId);
        TimeId = 0;
    }
    if (frameAction) {
        // The frame may already be gone; the id is cleared all the same, so calling this twice
        // does no harm.
        if (mRootFrame) ui_util::RemoveController(mRootFrame, frameAction);
        frameAction = 0;
    }
}

void ScreenTipsFrame::updateTimer(int time) {
    resetTimer();
    if (!mRootFrame) return;
    // A tip shown again while it faded out comes back whole for its new time.
    mRootFrame->setAlpha(255);
    TimeId = Timer::getInstance()->setTimer(&ScreenTipsFrame::onCountdown, this, time);
}

void ScreenTipsFrame::onCountdown(double) {
    // Killed at its first tick, so one wait starts one fade.
    Timer::getInstance()->killTimer(TimeId);
    TimeId = 0;
    if (!mRootFrame) return;
    ControllerRef fade = ui_util::CreateControllerAlpha(mRootFrame, 0, kFadeMs);
    frameAction = fade.id;
    ui_util::SubscribeEvent(fade.controller.get(), ui::UiEvent::ControllerFinish, &ScreenTipsFrame::onFadeEnd, this);
}

void ScreenTipsFrame::onFadeEnd(const Value& args) {
    // A finish event from a fade that has since been replaced or reset carries another id, and
    // must not hide a tip that was shown again.
    if (args["id"].toInteger() != frameAction) return;
    // Cleared before hiding, so that resetTimer() in onHide() does not try to remove a finished
    // controller.
    frameAction = 0;
    hideWnd();
}


}  // namespace rpg
