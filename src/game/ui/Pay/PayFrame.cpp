#include "game/ui/Pay/PayFrame.h"

namespace rpg {

void PayFrame::showPayFrame(int index) {
    recordCall("showPayFrame", Value::list({index}));
    if (index < 1 || index > 3) return;
    page = index;
    showWnd();
}

void loadPayFrameModule() { defineStandIn<PayFrame>("Pay/PayFrame"); }

}  // namespace rpg
