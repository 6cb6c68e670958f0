#include "game/ui/PetInvite/FateInviteFrame.h"

namespace rpg {

WindowDesc FateInviteFrame::describe() {
    return {.path = "PetInvite/FateInviteFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void FateInviteFrame::SetLayer(ui::Layer layer) {
    recordCall("SetLayer", Value::list({static_cast<int>(layer)}));
    if (ui::Control* frame = getRootFrame()) frame->setLayer(layer);
}

void FateInviteFrame::setDstPetEntry(const Value& entry) {
    recordCall("setDstPetEntry", Value::list({entry}));
    dstPetEntry = entry;
}

void FateInviteFrame::setSubordinateId(const Value& uid) {
    recordCall("setSubordinateId", Value::list({uid}));
    subordinateId = uid;
}

void FateInviteFrame::setSuccessRate(const Value& rate) {
    recordCall("setSuccessRate", Value::list({rate}));
    successRate = rate;
}

}  // namespace rpg
