#include "game/ui/PetInvite/InviteChainFrame.h"

namespace rpg {

WindowDesc InviteChainFrame::describe() {
    return {.path = "PetInvite/InviteChainFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void InviteChainFrame::SHOW_Action() {
    recordCall("SHOW_Action");
    showWnd();
}

}  // namespace rpg
