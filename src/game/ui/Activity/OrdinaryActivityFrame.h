#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the daily activity list, recording the calls it gets until the window itself is built.
class OrdinaryActivityFrame : public StandInWnd {
    RPG_WINDOW(OrdinaryActivityFrame)
};

}  // namespace rpg
