#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the defeat screen, recording the calls it gets until the window itself is built.
class FightLostFrame : public StandInWnd {
    RPG_WINDOW(FightLostFrame)
};

}  // namespace rpg
