#pragma once
#include <cstdint>

#include "game/logic/GameSystem.h"
#include "game/logic/systems/RoleSystem.h"

namespace rpg {

// The hero's VIP standing. The top-up issue fills in the privileges; the level is the hero record's.
class VipSystem : public GameSystem {
    RPG_CLASS(VipSystem)
public:
    // The hero's VIP level (`VIP_level` of the hero record), 0 before the hero has entered.
    int64_t GetVipLevel() const { return GetHeroProperty("VIP_level").toInteger(); }
    // The hero's buffs, the hero record's `VIPBuff`: {factionLeaderBuff (the VIP level that sets the
    // legion leader's buff, 0 for none), bless (not 0 while the blessing buff is active)}; nil when
    // the record has none.
    Value GetVipBuff() const {
        Value buff = GetHeroProperty("VIPBuff");
        return buff.isTable() ? buff : Value();
    }
};

}  // namespace rpg
