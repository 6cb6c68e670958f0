#include "game/ui/Friend/FriendsFrame.h"

namespace rpg {

WindowDesc FriendsFrame::describe() {
    return {.path = "Friend/FriendsFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

}  // namespace rpg
