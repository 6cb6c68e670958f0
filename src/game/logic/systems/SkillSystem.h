#pragma once
#include <string>

#include "core/Value.h"
#include "game/logic/GameSystem.h"

namespace rpg {

// The battle skills as the windows read them, from SkillConfig (by skill id: `Name`, `showBoard`,
// `showDrawing`, `manual`). A skill id without a row is a skill with nothing to show: no board,
// no show art, not manual, an empty name.
class SkillSystem : public GameSystem {
    RPG_CLASS(SkillSystem)
public:
    void clearState() override {}

    // Whether a cast of the skill gets a board on the battle's skill list.
    bool isSkillShowBoard(int64_t skillId) const { return flag(skillId, "showBoard"); }
    // The skill's display name.
    std::string getSkillName(int64_t skillId) const;
    // Whether the skill has show art (the full-screen cut-in of an ultimate).
    bool isSkillShowDrawing(int64_t skillId) const { return flag(skillId, "showDrawing"); }
    // Whether the player orders the skill by hand.
    bool ismanualSkill(int64_t skillId) const { return flag(skillId, "manual"); }

private:
    static bool flag(int64_t skillId, const char* field);
};

}  // namespace rpg
