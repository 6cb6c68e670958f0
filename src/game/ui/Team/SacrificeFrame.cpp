#include "game/ui/Team/SacrificeFrame.h"

namespace rpg {

WindowDesc SacrificeFrame::describe() {
    return {.path = "Team/SacrificeFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

}  // namespace rpg
