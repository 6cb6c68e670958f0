#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the pet main screen, recording the calls it gets until the window itself is built.
class SubordinateInfoFrame : public StandInWnd {
    RPG_WINDOW(SubordinateInfoFrame)
public:
    // Index 1 grows out of the main bar's pet button, any other of the field-area menu's. The
    // caller loads the window first.
    void SHOW_Action(int index);
};

}  // namespace rpg
