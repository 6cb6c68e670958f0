#include "game/ui/Fight/FightLostFrame.h"

namespace rpg {

WindowDesc FightLostFrame::describe() {
    return {.path = "Fight/FightLostFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE, .init = true};
}

}  // namespace rpg
