/*
 * Registers the messages that lead from the account check through role choice into the game,
 * drawing on two sets of op codes.
 */
#include "game/logic/messages/LoginMessages.h"

#include "game/logic/OpCodes.h"

namespace rpg {

void registerLoginMessages() {
    registerMessage<C2L_ACCOUNT_AUTH>(LoginOpcodes::C2L_ACCOUNT_AUTH);
    registerMessage<L2C_ROLE_LIST>(LoginOpcodes::L2C_ROLE_LIST);
    registerMessage<C2L_ROLE_CREATE>(LoginOpcodes::C2L_ROLE_CREATE);
    registerMessage<L2C_ROLE_CREATE_RESULT>(LoginOpcodes::L2C_ROLE_CREATE_RESULT);
    registerMessage<C2L_ROLE_ENTER>(LoginOpcodes::C2L_ROLE_ENTER);
    registerMessage<L2C_ROLE_ENTER>(LoginOpcodes::L2C_ROLE_ENTER);
    // Entering the game uses codes from opCodes, while the steps above use LoginOpcodes.
    registerMessage<C2G_ENTER_GAME>(opCodes::C2G_ENTER_GAME);
    registerMessage<G2C_ENTER_GAME>(opCodes::G2C_ENTER_GAME);
}

}  // namespace rpg
