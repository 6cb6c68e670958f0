#include "game/ui/Activity/OrdinaryActivityFrame.h"

namespace rpg {

WindowDesc OrdinaryActivityFrame::describe() {
    return {.path = "Activity/OrdinaryActivityFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

}  // namespace rpg
