#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the trading post's purchase dialog, recording the calls it gets until the window itself is
// built.
class DealItemFrame : public StandInWnd {
    RPG_WINDOW(DealItemFrame)
};

}  // namespace rpg
