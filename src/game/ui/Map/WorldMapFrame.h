#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the world map, recording the calls it gets until the window itself is built.
class WorldMapFrame : public StandInWnd {
    RPG_WINDOW(WorldMapFrame)
};

}  // namespace rpg
