#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the legion dungeon map, recording the calls it gets until the window itself is built.
class LegionActivityFrame : public StandInWnd {
    RPG_WINDOW(LegionActivityFrame)
};

}  // namespace rpg
