#include "game/ui/Activity/Global/LegionWarfare/GlobalPointListFrame.h"

namespace rpg {

WindowDesc GlobalPointListFrame::describe() {
    return {.path = "Activity/Global/LegionWarfare/GlobalPointListFrame", .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE};
}

}  // namespace rpg
