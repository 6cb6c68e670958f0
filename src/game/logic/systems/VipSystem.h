#pragma once
#include <cstdint>

#include "game/logic/GameSystem.h"
#include "game/logic/systems/RoleSystem.h"

namespace rpg {

// The hero's VIP standing: the level and experience are the hero record's (`VIP_level`, `VIP_exp`);
// the experience a level needs is its `VipEXP` row's `exp`.
class VipSystem : public GameSystem {
    RPG_CLASS(VipSystem)
public:
    // The hero's VIP level (`VIP_level` of the hero record), 0 before the hero has entered.
    int64_t GetVipLevel() const { return GetHeroProperty("VIP_level").toInteger(); }
    // The top-up still missing to the next level: the next level's `exp` less the hero's `VIP_exp`,
    // never below 0; 0 at the top level or when the next level has no row.
    int64_t GetVipFeed() const;
    // The figure of a level's first privilege line: the top-up that level needs in all (its `VipEXP`
    // `exp`), 0 for a level without a row.
    int64_t getVipSumDia(int64_t level) const;
    // The hero's buffs, the hero record's `VIPBuff`: {factionLeaderBuff (the VIP level that sets the
    // legion leader's buff, 0 for none), bless (not 0 while the blessing buff is active)}; nil when
    // the record has none.
    Value GetVipBuff() const {
        Value buff = GetHeroProperty("VIPBuff");
        return buff.isTable() ? buff : Value();
    }
    // The sky tower restarts a day that the hero's VIP level grants (`SkyTowerVipConfig`
    // `restartCount`), 0 for a level without a row.
    int64_t GetVipCanRestartTower() const;
    // The VIP restarts left today: those granted less those used (save record skyTowerVipRestart).
    int64_t GetCurVipSkytowerCount() const;
};

}  // namespace rpg
