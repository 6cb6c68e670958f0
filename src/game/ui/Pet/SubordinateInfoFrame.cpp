#include "game/ui/Pet/SubordinateInfoFrame.h"

namespace rpg {

void SubordinateInfoFrame::SHOW_Action(int index) {
    recordCall("SHOW_Action", Value::list({index}));
    showWnd();
}

void loadSubordinateInfoFrameModule() { defineStandIn<SubordinateInfoFrame>("Pet/SubordinateInfoFrame"); }

}  // namespace rpg
