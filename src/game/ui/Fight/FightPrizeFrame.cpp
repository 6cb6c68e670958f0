#include "game/ui/Fight/FightPrizeFrame.h"

namespace rpg {

WindowDesc FightPrizeFrame::describe() {
    return {.path = "Fight/FightPrizeFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE, .init = true};
}

}  // namespace rpg
