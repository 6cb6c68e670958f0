#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the round button that opens the second menu, recording the calls it gets until the window
// itself is built.
class SecondMenuButton : public StandInWnd {
    RPG_WINDOW(SecondMenuButton)
};

}  // namespace rpg
