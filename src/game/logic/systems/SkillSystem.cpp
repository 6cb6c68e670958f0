/*
 * Looks the skill up in SkillConfig on each call and keeps nothing; a missing row is tested before
 * its fields are read.
 */
#include "game/logic/systems/SkillSystem.h"

#include "game/logic/DataTables.h"

namespace rpg {

std::string SkillSystem::getSkillName(int64_t skillId) const {
    Value row = GetDataRow("SkillConfig", Value(skillId));
    return row.isTable() ? row.get("Name").toString() : std::string();
}

bool SkillSystem::flag(int64_t skillId, const char* field) {
    Value row = GetDataRow("SkillConfig", Value(skillId));
    return row.isTable() && row.get(field).asBool();
}

}  // namespace rpg
