#include "game/ui/PetInvite/InvitePreviewFrame.h"

namespace rpg {

WindowDesc InvitePreviewFrame::describe() {
    return {.path = "PetInvite/InvitePreviewFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void InvitePreviewFrame::setSrcPet(const Value& entry) {
    recordCall("setSrcPet", Value::list({entry}));
    srcPet = entry;
}

}  // namespace rpg
