#include "game/ui/Pay/PayFrame.h"

namespace rpg {

WindowDesc PayFrame::describe() {
    return {.path = "Pay/PayFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void PayFrame::showPayFrame(int index) {
    recordCall("showPayFrame", Value::list({index}));
    if (index < 1 || index > 3) return;
    page = index;
    showWnd();
}

}  // namespace rpg
