#include "game/ui/Activity/Champion/ChampionFrame.h"

namespace rpg {

WindowDesc ChampionFrame::describe() {
    return {.path = "Activity/Champion/ChampionFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

}  // namespace rpg
