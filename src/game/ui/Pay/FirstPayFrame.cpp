#include "game/ui/Pay/FirstPayFrame.h"

namespace rpg {

void FirstPayFrame::setFrameAction(ui::Control* window) {
    recordCall("setFrameAction", Value::list({Value(static_cast<Object*>(window))}));
    actionWindow = ObjectRef(window);
}

void loadFirstPayFrameModule() { defineStandIn<FirstPayFrame>("Pay/FirstPayFrame"); }

}  // namespace rpg
