#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the role list, recording the calls it gets until the window itself is built.
class LoginRoleListFrame : public StandInWnd {
    RPG_WINDOW(LoginRoleListFrame)
};

}  // namespace rpg
