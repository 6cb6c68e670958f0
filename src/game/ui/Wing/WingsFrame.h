#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the wings screen, recording the calls it gets until the window itself is built.
class WingsFrame : public StandInWnd {
    RPG_WINDOW(WingsFrame)
public:
    // The caller loads the window first.
    void SHOW_Action();
};

}  // namespace rpg
