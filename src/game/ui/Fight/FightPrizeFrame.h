#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the victory screen; its hiding is the moment the rewards are in the bag, recording the calls
// it gets until the window itself is built.
class FightPrizeFrame : public StandInWnd {
    RPG_WINDOW(FightPrizeFrame)
};

}  // namespace rpg
