#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the recent-server panel, recording the calls it gets until the window itself is built.
class LoginRecentFrame : public StandInWnd {
    RPG_WINDOW(LoginRecentFrame)
};

}  // namespace rpg
