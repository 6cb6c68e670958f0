#include "game/ui/Deal/DealFrame.h"

namespace rpg {

WindowDesc DealFrame::describe() {
    return {.path = "Deal/DealFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

}  // namespace rpg
