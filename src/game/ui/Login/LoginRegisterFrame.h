#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the account registration, recording the calls it gets until the window itself is built.
class LoginRegisterFrame : public StandInWnd {
    RPG_WINDOW(LoginRegisterFrame)
};

}  // namespace rpg
