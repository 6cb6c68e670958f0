#include "game/ui/Pay/RechargeActivityFrame.h"

namespace rpg {

WindowDesc RechargeActivityFrame::describe() {
    return {.path = "Pay/RechargeActivityFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void RechargeActivityFrame::setFrameAction(ui::Control* window) {
    recordCall("setFrameAction", Value::list({Value(static_cast<Object*>(window))}));
    actionWindow = ObjectRef(window);
}

}  // namespace rpg
