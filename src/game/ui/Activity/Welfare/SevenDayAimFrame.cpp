#include "game/ui/Activity/Welfare/SevenDayAimFrame.h"

namespace rpg {

WindowDesc SevenDayAimFrame::describe() {
    return {.path = "Activity/Welfare/SevenDayAimFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void SevenDayAimFrame::setFrameAction(ui::Control* wnd) {
    recordCall("setFrameAction", Value::list({Value(static_cast<Object*>(wnd))}));
    actionWindow = ObjectRef(wnd);
}

}  // namespace rpg
