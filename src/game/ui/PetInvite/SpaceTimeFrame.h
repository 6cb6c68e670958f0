#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the space-time hub of recruiting, recording the calls it gets until the window itself is
// built.
class SpaceTimeFrame : public StandInWnd {
    RPG_WINDOW(SpaceTimeFrame)
};

}  // namespace rpg
