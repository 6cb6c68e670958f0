#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the centred screen tip: it records the calls it gets until the window itself is built.
class ScreenTipsFrame : public StandInWnd {
    RPG_CLASS(ScreenTipsFrame)
};

// The module "Common/ScreenTipsFrame": defines ScreenTipsFrame.
void loadScreenTipsFrameModule();

}  // namespace rpg
