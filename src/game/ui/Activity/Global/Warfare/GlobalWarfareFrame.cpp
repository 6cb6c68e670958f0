#include "game/ui/Activity/Global/Warfare/GlobalWarfareFrame.h"

namespace rpg {

WindowDesc GlobalWarfareFrame::describe() {
    return {.path = "Activity/Global/Warfare/GlobalWarfareFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

}  // namespace rpg
