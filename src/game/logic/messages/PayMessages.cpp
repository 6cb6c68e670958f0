#include "game/logic/messages/PayMessages.h"

#include "game/logic/OpCodes.h"

namespace rpg {

void registerPayMessages() {
    registerMessage<C2G_WAR_HORN_REWARD_INFO>(opCodes::C2G_WAR_HORN_REWARD_INFO);
    registerMessage<C2G_BUY_VIP_GIFTS>(opCodes::C2G_BUY_VIP_GIFTS);
    registerMessage<C2G_ACTIVE_DUIHUAN>(opCodes::C2G_ACTIVE_DUIHUAN);
    registerMessage<C2G_RECHARGE_REWARD_INFO>(opCodes::C2G_RECHARGE_REWARD_INFO);
    registerMessage<C2G_RECHARGE_REWARD_AWARD>(opCodes::C2G_RECHARGE_REWARD_AWARD);
}

}  // namespace rpg
