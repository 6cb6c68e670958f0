#include "game/ui/Item/EquipMake/EquipMakeFrame.h"

namespace rpg {

void EquipMakeFrame::SHOW_Action() {
    recordCall("SHOW_Action");
    showWnd();
}

void loadEquipMakeFrameModule() { defineStandIn<EquipMakeFrame>("Item/EquipMake/EquipMakeFrame"); }

}  // namespace rpg
