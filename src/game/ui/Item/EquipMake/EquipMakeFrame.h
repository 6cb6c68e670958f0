#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the workshop hub, recording the calls it gets until the window itself is built.
class EquipMakeFrame : public StandInWnd {
    RPG_CLASS(EquipMakeFrame)
public:
    // The caller loads the window first.
    void SHOW_Action();
};

// The module "Item/EquipMake/EquipMakeFrame": defines EquipMakeFrame.
void loadEquipMakeFrameModule();

}  // namespace rpg
