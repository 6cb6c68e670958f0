#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of hero levelling with soul cards, recording the calls it gets until the window itself is built.
class HeroUpgradeFrame : public StandInWnd {
    RPG_WINDOW(HeroUpgradeFrame)
};

}  // namespace rpg
