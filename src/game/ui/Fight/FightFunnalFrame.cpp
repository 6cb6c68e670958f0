#include "game/ui/Fight/FightFunnalFrame.h"

namespace rpg {

WindowDesc FightFunnalFrame::describe() {
    return {.path = "Fight/FightFunnalFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

}  // namespace rpg
