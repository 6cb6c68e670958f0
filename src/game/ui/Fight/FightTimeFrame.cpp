#include "game/ui/Fight/FightTimeFrame.h"

namespace rpg {

WindowDesc FightTimeFrame::describe() {
    return {.path = "Fight/FightTimeFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE, .init = true};
}

}  // namespace rpg
