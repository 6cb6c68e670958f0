#include "game/ui/Activity/LegionWarfare/LegionWarfareScoreFrame.h"

namespace rpg {

WindowDesc LegionWarfareScoreFrame::describe() {
    return {.path = "Activity/LegionWarfare/LegionWarfareScoreFrame", .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE};
}

}  // namespace rpg
