#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the top resource bar, recording the calls it gets until the window itself is built.
class MainTopFrame : public StandInWnd {
    RPG_WINDOW(MainTopFrame)
};

}  // namespace rpg
