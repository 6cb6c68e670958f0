#pragma once
#include <cstdint>

#include "game/logic/GameNet.h"
#include "game/logic/messages/GameWire.h"
#include "game/logic/messages/PayWire.h"

namespace rpg {

// The requests of the top-up and VIP windows. Their answers come back as generic server events
// (WAR_HORN_REWARD_INFO, JINGSHI_CHANGE_LIST_UPDATA, UPDATE_WELFARE) and hero updates.

// The month card's state.
class C2G_WAR_HORN_REWARD_INFO : public Message<C2G_WAR_HORN_REWARD_INFO>, public EmptyBody {
    RPG_CLASS(C2G_WAR_HORN_REWARD_INFO)
};

// Takes the one-time gift of the hero's VIP level.
class C2G_BUY_VIP_GIFTS : public Message<C2G_BUY_VIP_GIFTS>, public EmptyBody {
    RPG_CLASS(C2G_BUY_VIP_GIFTS)
};

// One diamond exchange: `index` 1 for coins, 3 for stamina.
class C2G_ACTIVE_DUIHUAN : public Message<C2G_ACTIVE_DUIHUAN>, public PayIndexBody {
    RPG_CLASS(C2G_ACTIVE_DUIHUAN)
};

// The VIP-level reward rows and their claim records.
class C2G_RECHARGE_REWARD_INFO : public Message<C2G_RECHARGE_REWARD_INFO>, public EmptyBody {
    RPG_CLASS(C2G_RECHARGE_REWARD_INFO)
};

// Claims the VIP-level reward whose prize has that `index`.
class C2G_RECHARGE_REWARD_AWARD : public Message<C2G_RECHARGE_REWARD_AWARD>, public PayIndexBody {
    RPG_CLASS(C2G_RECHARGE_REWARD_AWARD)
};

void registerPayMessages();

// Buys with diamonds the exchange `index` (C2G_ACTIVE_DUIHUAN); refuses a value its field cannot
// hold with an Error line (false).
bool sendActiveDuihuan(int64_t index, bool waitAnswer = false);
// Claims the recharge reward `index` (C2G_RECHARGE_REWARD_AWARD).
bool sendRechargeRewardAward(int64_t index, bool waitAnswer = false);

}  // namespace rpg
