#include "game/ui/Wing/UnLockWingFrame.h"

namespace rpg {

WindowDesc UnLockWingFrame::describe() {
    return {.path = "Wing/UnLockWingFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

}  // namespace rpg
