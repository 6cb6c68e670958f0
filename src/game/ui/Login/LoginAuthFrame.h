#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the account login, recording the calls it gets until the window itself is built.
class LoginAuthFrame : public StandInWnd {
    RPG_WINDOW(LoginAuthFrame)
};

}  // namespace rpg
