#include "game/logic/systems/ItemSystem.h"

#include "game/logic/systems/RoleSystem.h"

namespace rpg {

std::pair<bool, int> ItemSystem::checkLevelMake(const Value& entry, const Value&) const {
    const Value row = getItemTemplateInfo(entry);
    const int level = row.isTable() ? static_cast<int>(row.get("makeLevel").toInteger()) : 0;
    if (level <= 0) return {false, 0};
    return {GetHeroProperty("level").toInteger() >= level, level};
}

int64_t ItemSystem::ItemCount(const Value& entry, const Value& quality, const std::string& mode) const {
    const int64_t id = entry.toInteger();
    int64_t count = 0;
    for (const auto& [key, n] : counts_) {
        if (key.first != id) continue;
        if (mode == "equal" && !quality.isNil() && key.second != quality.toInteger()) continue;
        count += n;
    }
    return count;
}

}  // namespace rpg
