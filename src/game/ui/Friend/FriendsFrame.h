#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the social hub, recording the calls it gets until the window itself is built.
class FriendsFrame : public StandInWnd {
    RPG_WINDOW(FriendsFrame)
};

}  // namespace rpg
