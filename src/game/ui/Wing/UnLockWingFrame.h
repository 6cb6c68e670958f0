#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the wing activation screen, recording the calls it gets until the window itself is built.
class UnLockWingFrame : public StandInWnd {
    RPG_CLASS(UnLockWingFrame)
};

// The module "Wing/UnLockWingFrame": defines UnLockWingFrame.
void loadUnLockWingFrameModule();

}  // namespace rpg
