#include "game/ui/Activity/BrokenHistory/BossTipsFrame.h"

namespace rpg {

WindowDesc BossTipsFrame::describe() {
    return {.path = "Activity/BrokenHistory/BossTipsFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void BossTipsFrame::setIndex(const Value& cardInfo, int menuIndex, int slot) {
    recordCall("setIndex", Value::list({cardInfo, menuIndex, slot}));
}

}  // namespace rpg
