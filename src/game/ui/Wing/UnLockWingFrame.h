#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the wing activation screen, recording the calls it gets until the window itself is built.
class UnLockWingFrame : public StandInWnd {
    RPG_WINDOW(UnLockWingFrame)
};

}  // namespace rpg
