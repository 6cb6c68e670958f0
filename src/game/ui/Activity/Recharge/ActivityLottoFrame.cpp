#include "game/ui/Activity/Recharge/ActivityLottoFrame.h"

namespace rpg {

WindowDesc ActivityLottoFrame::describe() {
    return {.path = "Activity/Recharge/ActivityLottoFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void ActivityLottoFrame::setActivityType(int type) {
    recordCall("setActivityType", Value::list({type}));
    activityType = type;
}

void ActivityLottoFrame::onHide() {
    StandInWnd::onHide();
    activityType = 0;
}

}  // namespace rpg
