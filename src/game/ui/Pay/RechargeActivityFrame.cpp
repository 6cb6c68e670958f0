#include "game/ui/Pay/RechargeActivityFrame.h"

namespace rpg {

void RechargeActivityFrame::setFrameAction(ui::Control* window) {
    recordCall("setFrameAction", Value::list({Value(static_cast<Object*>(window))}));
    actionWindow = ObjectRef(window);
}

void loadRechargeActivityFrameModule() { defineStandIn<RechargeActivityFrame>("Pay/RechargeActivityFrame"); }

}  // namespace rpg
