#include "game/ui/Activity/Recharge/AllActivityFrame.h"

namespace rpg {

void AllActivityFrame::setCurShowWnd(const std::string& activityName) {
    recordCall("setCurShowWnd", Value::list({activityName}));
    curShowWnd = activityName;
}

void loadAllActivityFrameModule() { defineStandIn<AllActivityFrame>("Activity/Recharge/AllActivityFrame"); }

}  // namespace rpg
