/*
 * Registers five payment and reward requests by op code and sends the two that name an entry by
 * index; the other three are registered without a send function here.
 */
#include "game/logic/messages/PayMessages.h"

#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"

namespace rpg {

void registerPayMessages() {
    registerMessage<C2G_WAR_HORN_REWARD_INFO>(opCodes::C2G_WAR_HORN_REWARD_INFO);
    registerMessage<C2G_BUY_VIP_GIFTS>(opCodes::C2G_BUY_VIP_GIFTS);
    registerMessage<C2G_ACTIVE_DUIHUAN>(opCodes::C2G_ACTIVE_DUIHUAN);
    registerMessage<C2G_RECHARGE_REWARD_INFO>(opCodes::C2G_RECHARGE_REWARD_INFO);
    registerMessage<C2G_RECHARGE_REWARD_AWARD>(opCodes::C2G_RECHARGE_REWARD_AWARD);
}

// The index goes on as given; a false return means the request was not sent.
bool sendActiveDuihuan(int64_t index, bool waitAnswer) {
    return Request<C2G_ACTIVE_DUIHUAN>(opCodes::C2G_ACTIVE_DUIHUAN)
        .set("index", &C2G_ACTIVE_DUIHUAN::index, index)
        .send(waitAnswer);
}

bool sendRechargeRewardAward(int64_t index, bool waitAnswer) {
    return Request<C2G_RECHARGE_REWARD_AWARD>(opCodes::C2G_RECHARGE_REWARD_AWARD)
        .set("index", &C2G_RECHARGE_REWARD_AWARD::index, index)
        .send(waitAnswer);
}

}  // namespace rpg
