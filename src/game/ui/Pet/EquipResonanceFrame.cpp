#include "game/ui/Pet/EquipResonanceFrame.h"

#include "game/logic/EventDefine.h"
#include "game/logic/systems/PetSystem.h"
#include "launch/framework/Event.h"

namespace rpg {

WindowDesc EquipResonanceFrame::describe() {
    return {.path = "Pet/EquipResonanceFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void EquipResonanceFrame::showWithPetInfo(const Value& info) {
    recordCall("showWithPetInfo", Value::list({info}));
    petInfo = info;
    showWnd();
}

// Over the pet main screen, which stays shown beneath.
void EquipResonanceFrame::onLoad() {
    StandInWnd::onLoad();
    mRootFrame->setLayer(ui::Layer::Top);
}

void EquipResonanceFrame::onShow() {
    StandInWnd::onShow();
    RegisterEvent(EventDefine::PET_UPDATE, &EquipResonanceFrame::onPetUpdate, this);
    redraw();
}

void EquipResonanceFrame::onHide() {
    UnRegisterEvent(EventDefine::PET_UPDATE, &EquipResonanceFrame::onPetUpdate, this);
    StandInWnd::onHide();
}

void EquipResonanceFrame::onPetUpdate(const Value&) { redraw(); }

void EquipResonanceFrame::redraw() {
    recordCall("redraw", Value::list({PetSystem::getInstance()->getPetInfo(petInfo.get("id"))}));
}

}  // namespace rpg
