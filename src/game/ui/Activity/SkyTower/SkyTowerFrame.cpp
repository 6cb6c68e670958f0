#include "game/ui/Activity/SkyTower/SkyTowerFrame.h"

namespace rpg {

WindowDesc SkyTowerFrame::describe() {
    return {.path = "Activity/SkyTower/SkyTowerFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void SkyTowerFrame::setRefreshFloorEnable(bool enable) {
    recordCall("setRefreshFloorEnable", Value::list({enable}));
    refreshFloorEnable = enable;
}

void SkyTowerFrame::resetWndToReadEnter() { recordCall("resetWndToReadEnter"); }

}  // namespace rpg
