#include "game/ui/Activity/Recharge/AllActivityFrame.h"

namespace rpg {

WindowDesc AllActivityFrame::describe() {
    return {.path = "Activity/Recharge/AllActivityFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void AllActivityFrame::setCurShowWnd(const std::string& activityName) {
    recordCall("setCurShowWnd", Value::list({activityName}));
    curShowWnd = activityName;
}

}  // namespace rpg
