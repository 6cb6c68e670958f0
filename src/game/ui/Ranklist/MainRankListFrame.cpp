#include "game/ui/Ranklist/MainRankListFrame.h"

namespace rpg {

WindowDesc MainRankListFrame::describe() {
    return {.path = "Ranklist/MainRankListFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

}  // namespace rpg
