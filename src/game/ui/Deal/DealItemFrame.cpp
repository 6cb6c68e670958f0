#include "game/ui/Deal/DealItemFrame.h"

namespace rpg {

WindowDesc DealItemFrame::describe() {
    return {.path = "Deal/DealItemFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

}  // namespace rpg
