#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the legion hub, recording the calls it gets until the window itself is built.
class LegionFrame : public StandInWnd {
    RPG_WINDOW(LegionFrame)
};

}  // namespace rpg
