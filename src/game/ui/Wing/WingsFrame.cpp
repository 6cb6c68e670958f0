#include "game/ui/Wing/WingsFrame.h"

namespace rpg {

void WingsFrame::SHOW_Action() {
    recordCall("SHOW_Action");
    showWnd();
}

void loadWingsFrameModule() { defineStandIn<WingsFrame>("Wing/WingsFrame"); }

}  // namespace rpg
