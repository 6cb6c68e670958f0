#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the battle timer, recording the calls it gets until the window itself is built.
class FightTimeFrame : public StandInWnd {
    RPG_WINDOW(FightTimeFrame)
};

}  // namespace rpg
