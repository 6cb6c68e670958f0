#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the sacrifice circle, opened by name, recording the calls it gets until the window itself
// is built.
class SacrificeFrame : public StandInWnd {
    RPG_WINDOW(SacrificeFrame)
};

}  // namespace rpg
