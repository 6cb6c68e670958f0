/*
 * Answers VIP questions on demand from the hero record, the data tables and the save record, and
 * stores nothing itself.
 */
#include "game/logic/systems/VipSystem.h"

#include <algorithm>

#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/systems/RoleSystem.h"

namespace rpg {

int64_t VipSystem::GetVipFeed() const {
    const int64_t level = GetVipLevel();
    if (level >= DEFALUT_VIP_MAX_LEVEL) return 0;
    // With 300 as the next row's `exp`, a `VIP_exp` of 120 gives 180 and one of 350 gives 0
    // instead of -50.
    const Value next = GetDataRow("VipEXP", level + 1);
    if (!next.isTable()) return 0;
    return std::max<int64_t>(0, next.get("exp").toInteger() - GetHeroProperty("VIP_exp").toInteger());
}

int64_t VipSystem::GetVipCanRestartTower() const {
    const Value row = GetDataRow("SkyTowerVipConfig", GetVipLevel());
    return row.isTable() ? std::max<int64_t>(0, row.get("restartCount").toInteger()) : 0;
}

int64_t VipSystem::GetCurVipSkytowerCount() const {
    // Three restarts granted and five used give 0, not -2.
    return std::max<int64_t>(0, GetVipCanRestartTower() - getSaveRecord(opSaveRecordKey::skyTowerVipRestart).toInteger());
}

int64_t VipSystem::getVipSumDia(int64_t level) const {
    const Value row = GetDataRow("VipEXP", level);
    return row.isTable() ? row.get("exp").toInteger() : 0;
}

}  // namespace rpg
