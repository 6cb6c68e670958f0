#include "game/ui/Pet/ChangeEquipmentFrame.h"

#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/messages/ServiceRequests.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Pet/SubordinateInfoFrame.h"

namespace rpg {

WindowDesc ChangeEquipmentFrame::describe() {
    return {.path = "Pet/ChangeEquipmentFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

// Over the pet main screen, which stays shown beneath.
void ChangeEquipmentFrame::onLoad() {
    StandInWnd::onLoad();
    mRootFrame->setLayer(ui::Layer::Top);
}

void ChangeEquipmentFrame::onUnLoad() {
    releaseAction();
    StandInWnd::onUnLoad();
}

void ChangeEquipmentFrame::releaseAction() {
    if (showAction_) Delete(showAction_);
    showAction_ = nullptr;
}

void ChangeEquipmentFrame::setEquipType(int itemType) {
    recordCall("setEquipType", Value::list({itemType}));
    equipType = itemType;
}

void ChangeEquipmentFrame::setSubordinateId(const Value& petId) {
    recordCall("setSubordinateId", Value::list({petId}));
    subordinateId = petId;
}

void ChangeEquipmentFrame::setPetLevel(int64_t level) {
    recordCall("setPetLevel", Value::list({level}));
    petLevel = level;
}

void ChangeEquipmentFrame::ShwoAction() {
    recordCall("ShwoAction");
    releaseAction();
    showAction_ = FrameExplodeAction::New(getRootFrame(), kOriginPath, Value(), {}, &BaseWnd::popShowWnd, this);
    showAction_->showAction();
}

void ChangeEquipmentFrame::onClickClose(const Value&) {
    recordCall("close");
    if (showAction_) showAction_->hideAction();
    else popShowWnd();
}

void ChangeEquipmentFrame::resetTimer() { recordCall("resetTimer"); }
void ChangeEquipmentFrame::onStratTimer() { recordCall("onStratTimer"); }

void ChangeEquipmentFrame::putOnEquip(int64_t itemId) {
    recordCall("putOnEquip", Value::list({itemId}));
    if (auto* request = GetMessageAs<C2G_PET_SET_EQUIP>(opCodes::C2G_PET_SET_EQUIP)) {
        request->petId = static_cast<int32_t>(subordinateId.toInteger());
        request->itemId = static_cast<int32_t>(itemId);
        SendGameMessage(request);
    }
    if (auto* screen = WngMrg::getInstance()->getWindow<SubordinateInfoFrame>("SubordinateInfoFrame"))
        screen->setShowFlash(true);
}

}  // namespace rpg
