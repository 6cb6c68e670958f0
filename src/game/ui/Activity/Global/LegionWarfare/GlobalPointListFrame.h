#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the cross-server legion war's point list, recording the calls it gets until the
// window itself is built.
class GlobalPointListFrame : public StandInWnd {
    RPG_WINDOW(GlobalPointListFrame)
};

}  // namespace rpg
