#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the collection map, recording the calls it gets until the window itself is built.
class InviteChainFrame : public StandInWnd {
    RPG_WINDOW(InviteChainFrame)
public:
    // Shows the map with its grow-out (the stand-in simply shows it).
    void SHOW_Action();
};

}  // namespace rpg
