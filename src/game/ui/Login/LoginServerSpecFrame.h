#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the server list, recording the calls it gets until the window itself is built.
class LoginServerSpecFrame : public StandInWnd {
    RPG_WINDOW(LoginServerSpecFrame)
};

}  // namespace rpg
