#include "game/ui/Task/TaskFrame.h"

namespace rpg {

WindowDesc TaskFrame::describe() {
    return {.path = "Task/TaskFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

}  // namespace rpg
