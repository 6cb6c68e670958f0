#include "game/ui/Wing/SkillBookFactoryFrame.h"

namespace rpg {

WindowDesc SkillBookFactoryFrame::describe() {
    return {.path = "Wing/SkillBookFactoryFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

}  // namespace rpg
