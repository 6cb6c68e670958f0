#include "game/ui/Activity/Recharge/ActivityLottoFrame.h"

namespace rpg {

WindowDesc ActivityLottoFrame::describe() {
    return {.path = "Activity/Recharge/ActivityLottoFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

}  // namespace rpg
