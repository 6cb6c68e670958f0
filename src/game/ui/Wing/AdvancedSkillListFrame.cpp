#include "game/ui/Wing/AdvancedSkillListFrame.h"

namespace rpg {

WindowDesc AdvancedSkillListFrame::describe() {
    return {.path = "Wing/AdvancedSkillListFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

}  // namespace rpg
