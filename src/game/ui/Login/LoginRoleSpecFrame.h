#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the role creation screen, recording the calls it gets until the window itself is built.
class LoginRoleSpecFrame : public StandInWnd {
    RPG_WINDOW(LoginRoleSpecFrame)
};

}  // namespace rpg
