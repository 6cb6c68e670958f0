#include "game/ui/Pay/FirstPayFrame.h"

namespace rpg {

WindowDesc FirstPayFrame::describe() {
    return {.path = "Pay/FirstPayFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void FirstPayFrame::setFrameAction(ui::Control* window) {
    recordCall("setFrameAction", Value::list({Value(static_cast<Object*>(window))}));
    actionWindow = ObjectRef(window);
}

}  // namespace rpg
