#include "game/ui/PetInvite/SpaceTimeFrame.h"

namespace rpg {

WindowDesc SpaceTimeFrame::describe() {
    return {.path = "PetInvite/SpaceTimeFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

}  // namespace rpg
