#include "game/ui/Legion/LegionFrame.h"

namespace rpg {

WindowDesc LegionFrame::describe() {
    return {.path = "Legion/LegionFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

}  // namespace rpg
