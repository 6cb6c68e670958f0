#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of a page of the welfare hub, recording the calls it gets until the window itself is built.
class ShopAppraiseWindow : public StandInWnd {
    RPG_WINDOW(ShopAppraiseWindow)
};

}  // namespace rpg
