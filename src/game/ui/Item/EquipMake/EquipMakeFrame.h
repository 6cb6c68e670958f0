#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the workshop hub, recording the calls it gets until the window itself is built.
class EquipMakeFrame : public StandInWnd {
    RPG_WINDOW(EquipMakeFrame)
public:
    // The caller loads the window first.
    void SHOW_Action();
};

}  // namespace rpg
