#include "game/ui/Legion/LegionActivityFrame.h"

namespace rpg {

WindowDesc LegionActivityFrame::describe() {
    return {.path = "Legion/LegionActivityFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

}  // namespace rpg
