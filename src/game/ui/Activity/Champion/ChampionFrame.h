#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the arena's main window, recording the calls it gets until the window itself is built.
class ChampionFrame : public StandInWnd {
    RPG_WINDOW(ChampionFrame)
};

}  // namespace rpg
