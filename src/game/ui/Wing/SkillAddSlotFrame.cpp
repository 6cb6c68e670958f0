#include "game/ui/Wing/SkillAddSlotFrame.h"

namespace rpg {

WindowDesc SkillAddSlotFrame::describe() {
    return {.path = "Wing/SkillAddSlotFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

}  // namespace rpg
