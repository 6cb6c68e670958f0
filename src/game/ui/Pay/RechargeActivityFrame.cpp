#include "game/ui/Pay/RechargeActivityFrame.h"

namespace rpg {

void RechargeActivityFrame::setFrameAction(ui::Control* window) {
    recordCall("setFrameAction", Value::list({Value(static_cast<Object*>(window))}));
    actionWindow = ObjectRef(window);
}

WindowDesc RechargeActivityFrame::describe() {
    return {.path = "Pay/RechargeActivityFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

}  // namespace rpg
