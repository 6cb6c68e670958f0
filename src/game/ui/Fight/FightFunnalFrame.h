#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the panel shown and hidden together with the fighter panel, recording the calls it gets until
// the window itself is built.
class FightFunnalFrame : public StandInWnd {
    RPG_WINDOW(FightFunnalFrame)
};

}  // namespace rpg
