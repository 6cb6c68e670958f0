/*
 * Plays a short opening animation over the whole screen and then closes itself. onLoad prepares
 * the pictures and layers once, each show restarts the fades through refreshFrame, and the end of
 * the light's sequence calls onFinishGuiAction, which hides the window. finishShow tells onHide
 * whether the animation ran to its end or was cut short, and the two controller ids let either way
 * stop what is still running.
 */
#include "game/ui/Activity/Warfare/WarfareOpenFrame.h"

#include "engine/ui/Control.h"
#include "game/logic/kit/ImageAids.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

WindowDesc WarfareOpenFrame::describe() {
    using T = ui::ControlType;
    const auto layer = [](const char* name, const char* image) {
        return ElemInfo{.index_type = T::Label, .name = name, .x = 0, .y = 0, .w = DESIGN_WIDTH, .h = DESIGN_HEIGHT,
                        .image = image, .touchPassThrough = true};
    };
    // The order of the layers matters: the glow lies behind the door and the light in front of it.
    return {.path = "Activity/Warfare/WarfareOpenFrame",
            .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE,
            .controls = {layer("little_light", "wuDouHui50_04"), layer("door", "wuDouHui_02"),
                         layer("light", "wuDouHui50_05")}};
}

void WarfareOpenFrame::onLoad() {
    // The layers load their pictures before the first frame, so the opening never starts with one missing.
    for (const char* image : {"wuDouHui_03", "wuDouHui50_04", "wuDouHui_02", "wuDouHui50_05"})
        image_set::preLoadImage(image, true);
    ui_util::SetFrameSize(mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT, 0, 0, "");
    ui_util::CreateNormalImagePtr(mRootFrame, "wuDouHui_03");
    mRootFrame->setLayer(ui::Layer::Top);
    createControls();
}

void WarfareOpenFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
    refreshFrame();
}

void WarfareOpenFrame::refreshFrame() {
    ui::Control* light = mElemList["light"];
    ui::Control* glow = mElemList["little_light"];
    if (!light || !glow) return;
    // The window is recycled, so the light may still be fully visible from the last show and has
    // to start from zero again. Its hold is 500 * 0.8 = 400 ms, half of the glow's 800 ms fade.
    light->setAlpha(0);
    light->setScale(1);
    ControllerRef sequence = ui_util::GuiControllerSequence(
        light, {ui_util::CreateGuiControllerTime(light, kHoldMs), ui_util::CreateControllerAlpha(light, 255, kFadeMs, false),
                ui_util::CreateControllerScale(light, kLightScale, kGrowMs, false, false)});
    sequenceId_ = sequence.id;
    ui_util::SubscribeEvent(sequence.controller.get(), ui::UiEvent::ControllerFinish,
                            &WarfareOpenFrame::onFinishGuiAction, this);
    glow->setAlpha(0);
    glowId_ = ui_util::CreateControllerAlpha(glow, 255, kFadeMs).id;
}

void WarfareOpenFrame::onFinishGuiAction(const Value&) {
    // The sequence has just ended by itself; with its id at zero, stopControllers removes only the
    // glow's fade.
    sequenceId_ = 0;
    stopControllers();
    if (ui::Control* light = mElemList["light"]) {
        light->setAlpha(255);
        light->setScale(1);
    }
    if (ui::Control* glow = mElemList["little_light"]) glow->setAlpha(255);
    // Must be set before hideWnd, since onHide reads it to tell a finished opening from an
    // interrupted one.
    finishShow = true;
    hideWnd();
}

void WarfareOpenFrame::stopControllers() {
    if (sequenceId_)
        if (ui::Control* light = mElemList["light"]) ui_util::RemoveController(light, sequenceId_);
    if (glowId_)
        if (ui::Control* glow = mElemList["little_light"]) ui_util::RemoveController(glow, glowId_);
    sequenceId_ = glowId_ = 0;
}

void WarfareOpenFrame::onHide() {
    stopControllers();
    if (mRootFrame) mRootFrame->setVisible(false);
    if (!finishShow) WngMrg::getInstance()->removeShowStatck(this);
    // Reset for the next show, which may be interrupted even if this one was not.
    finishShow = false;
    BaseWnd::onHide();
}

}  // namespace rpg
