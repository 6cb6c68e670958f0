/*
 * Shows a pet's picture with its name and an event's text, and a button to close.
 * showOnLineInteractionFrame stores the pet and event ids and shows the window; onShow then looks
 * both up and fills the controls. The three content controls are hidden at rest, so they appear
 * after a successful lookup and are hidden again on close.
 */
#include "game/ui/Pet/OnLineInteractionFrame.h"

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/PetSystem.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
using T = ui::ControlType;
// The controls that onShow reveals. One added there belongs in this list too, or it stays visible
// after the hide.
const char* const kParts[] = {"picture", "panel", "text"};
}  // namespace

// The frame, its title and its close button come from the template.
WindowDesc OnLineInteractionFrame::describe() {
    return {
        .path = "Pet/OnLineInteractionFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::ImageBox, .name = "picture", .x = 150, .y = 90, .w = 260, .h = 320, .visible = false},
            {.index_type = T::Label, .name = "panel", .x = 30, .y = 420, .w = 500, .h = 170,
             .scale_image = "buXiaDiKuang", .visible = false},
            {.index_type = T::RichDisplayer, .name = "text", .x = 50, .y = 434, .w = 460, .h = 142,
             .displayFlags = ui::TEXT_HCENTER | ui::TEXT_TOP, .visible = false},
        },
    };
}

void OnLineInteractionFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template06", mRootFrame, kWidth, kHeight);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    mRootFrame->setModal(true);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("QINMIDUEVENT"));
    if (ui::Control* close = mElemList["close_btn"])
        ui_util::SubscribeEvent(close, ui::UiEvent::MouseUp, &OnLineInteractionFrame::onClickClose, this);
    createControls();
}

void OnLineInteractionFrame::onShow() {
    BaseWnd::onShow();
    const Value pet = PetSystem::getInstance()->getPetInfo(subordinateId);
    // With no such pet the popup still opens, but the frame stays empty because its parts are left
    // hidden.
    if (pet.isNil()) {
        Log::Error("OnLineInteractionFrame.onShow petInfo is not Exsit");
        return;
    }
    if (ui::Control* picture = elem("picture")) {
        picture->setImage(PetSystem::getInstance()->getPetFullImage(pet.get("entry").toInteger(), "attack"));
        picture->setVisible(true);
    }
    if (ui::Control* panel = elem("panel")) panel->setVisible(true);
    if (auto* text = elem<ui::RichDisplayer>("text")) {
        text->clear();
        text->setRowDistance(8);
        // Name, separator and event text are joined first and parsed as one string, so the markers
        // between them are handled by the converter along with those in the tips.
        text->addText(XmlConverter::parseText(
            pet.get("name").toString() + Localize_cns("MAOHAO") + "#br#space#space" +
                GetDataRow("PetInteractEventLibConfig", eventId).get("tips").toString(),
            {.default_color = "ublack", .defalut_font = "ht_22_lc"}));
        text->setVisible(true);
    }
}

void OnLineInteractionFrame::onHide() {
    // Without this, a later show whose pet isn't found would still display the previous pet.
    for (const char* name : kParts)
        if (ui::Control* c = elem(name)) c->setVisible(false);
    BaseWnd::onHide();
}

void OnLineInteractionFrame::showOnLineInteractionFrame(const Value& pet, const Value& event) {
    // Both ids must be set before showWnd, since onShow reads them.
    subordinateId = pet;
    eventId = event;
    showWnd();
}

// Stores the id and draws nothing; a popup already open keeps its picture until it is shown again.
void OnLineInteractionFrame::setSubordinateId(const Value& pet) { subordinateId = pet; }

void OnLineInteractionFrame::onClickClose(const Value&) { hideWnd(); }

}  // namespace rpg
