/*
 * Turns each combat force event into a short float that hides itself. The event handler stores
 * delta and shows the window; onShow starts the rise and draws the number, and the end of the rise
 * calls hideWnd. The rise action is made once in onLoad and run again for each show. The root
 * frame and the action are tested before use in onHide, which may find either of them gone.
 */
#include "game/ui/Pet/PetCombatForceTipsFrame.h"

#include <string>

#include "engine/ui/Control.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Pet/PetPictureImages.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"

namespace rpg {

WindowDesc PetCombatForceTipsFrame::describe() {
    using T = ui::ControlType;
    return {
        .path = "Pet/PetCombatForceTipsFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_ALWAYS,
        .init = true,
        .controls = {
            {.index_type = T::ImageBox, .name = "head", .x = 0, .y = 0, .w = kHeadW, .h = kHeadH,
             .touchPassThrough = true},
            {.index_type = T::ImageBox, .name = "number", .x = kHeadW, .y = 0, .w = 0, .h = 0,
             .touchPassThrough = true},
        },
    };
}

// ---- life

void PetCombatForceTipsFrame::init(Args&) {
    // The same event, method and object are named again in destory; the two calls have to stay
    // alike for the handler to be taken off.
    RegisterEvent(EventDefine::SHOW_COMBATFORCE_CHANGED, &PetCombatForceTipsFrame::showCombatForceChange, this);
}

void PetCombatForceTipsFrame::destory() {
    UnRegisterEvent(EventDefine::SHOW_COMBATFORCE_CHANGED, &PetCombatForceTipsFrame::showCombatForceChange, this);
}

void PetCombatForceTipsFrame::onLoad() {
    LoadPetPictureImages();
    ui_util::SetFrameSize(mRootFrame, DESIGN_WIDTH, kStripH, 0, kRiseFromY);
    mRootFrame->setLayer(ui::Layer::Effect);
    mRootFrame->setTouchPassThrough(true);
    createControls();
    // One rise takes 1500 ms and moves the strip from y 500 to y 200, 300 units up, with x held at
    // 0.
    rise_ = MoveAlignAction::New(mRootFrame, kRiseMs,
                                 Value::record({{"startX", 0},
                                                {"startY", kRiseFromY},
                                                {"endX", 0},
                                                {"endY", kRiseToY},
                                                {"align", static_cast<int>(ui::Align::LeftTop)},
                                                {"moveType", "inertional"}}),
                                 &PetCombatForceTipsFrame::onRiseEnd, this);
}

// The event is given back with the frame: an unloaded float shows nothing until it is made anew.
void PetCombatForceTipsFrame::onUnLoad() {
    destory();
    if (rise_) Delete(rise_);
    // A null pointer tells onShow, onHide and the handler that there is no action to run or stop.
    rise_ = nullptr;
}

void PetCombatForceTipsFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
    if (rise_) {
        // Stopping first makes a rise still under way begin again.
        rise_->stop();
        rise_->run();
    }
    refresh();
}

void PetCombatForceTipsFrame::onHide() {
    if (mRootFrame) mRootFrame->setVisible(false);
    if (rise_) rise_->stop();
    BaseWnd::onHide();
}

// ---- handlers

void PetCombatForceTipsFrame::showCombatForceChange(const Value& args) {
    // A pet without an info table ends the handler before delta is written, so a float on screen
    // keeps its number.
    if (!PetSystem::getInstance()->getPetInfoEntry(args.get("petEntry").toInteger()).isTable()) {
        Log::Error("PetCombatForceTipsFrame do not have the pet");
        return;
    }
    delta = args.get("delta").toInteger();
    // A zero change returns before the visibility test and so does not cut short a float already
    // rising.
    if (delta == 0) return;
    // A change while the float rises starts it again from the bottom with the new number alone.
    if (isVisible()) {
        if (rise_) rise_->stop();
        hideWnd();
    }
    showWnd();
}

void PetCombatForceTipsFrame::onRiseEnd() { hideWnd(); }

// ---- refresh

// Head and number stand as one group in the middle of the strip.
void PetCombatForceTipsFrame::refresh() {
    ui::Control* head = elem("head");
    ui::Control* number = elem("number");
    if (!head || !number) return;
    const bool loss = delta < 0;
    head->setImage(loss ? "zhanLiJian" : "zhanLiJia");
    // A loss brings its own minus sign, while a gain needs the plus put in front: -30 is drawn as
    // "-30" from the "num7_" images, 250 as "+250" from "num6_".
    const auto [w, h] = loss ? ui_util::DrawImageBoxNumberString(number, "num7_", Value(delta))
                             : ui_util::DrawImageBoxNumberString(number, "num6_", "+" + std::to_string(delta));
    number->setSize(w, h);
    // The number's width is known only after drawing. On a 640 wide design a number 92 wide gives
    // (640 - (148 + 92)) / 2 = 200 for the head and 348 for the number.
    const float left = (DESIGN_WIDTH - (kHeadW + w)) / 2;
    const float top = (kStripH - h) / 2;
    head->setPos(left, top);
    number->setPos(left + kHeadW, top);
}

}  // namespace rpg
