#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the trading post, recording the calls it gets until the window itself is built.
class DealFrame : public StandInWnd {
    RPG_WINDOW(DealFrame)
};

}  // namespace rpg
