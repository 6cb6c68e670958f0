#include "game/logic/messages/ChaosWorldMessages.h"

#include "game/logic/OpCodes.h"

namespace rpg {

void registerChaosWorldMessages() {
    registerMessage<C2G_ROBBER_QUERY_COPYMAP>(opCodes::C2G_ROBBER_QUERY_COPYMAP);
    registerMessage<C2G_ROBBER_TEST_ENTER>(opCodes::C2G_ROBBER_TEST_ENTER);
    registerMessage<C2G_ROBBER_ENTER>(opCodes::C2G_ROBBER_ENTER);
    registerMessage<C2G_ROBBER_KILLER_LIST>(opCodes::C2G_ROBBER_KILLER_LIST);
    registerMessage<C2G_ROBBER_KILL_POS>(opCodes::C2G_ROBBER_KILL_POS);
    registerMessage<C2G_ROBBER_REFRESH_TIME>(opCodes::C2G_ROBBER_REFRESH_TIME);
    registerMessage<C2G_ROBBER_CLEAR_PUNISH>(opCodes::C2G_ROBBER_CLEAR_PUNISH);
    registerMessage<C2G_DAILY_ENTER_NOTICE>(opCodes::C2G_DAILY_ENTER_NOTICE);
    registerMessage<C2G_TEAM_SET_STATUS>(opCodes::C2G_TEAM_SET_STATUS);
    registerMessage<C2G_ROBBER_UPDATE_MSG>(opCodes::C2G_ROBBER_UPDATE_MSG);
    // the debris box
    registerMessage<C2G_ROBBER_LOTTERY>(opCodes::C2G_ROBBER_LOTTERY);
}

}  // namespace rpg
