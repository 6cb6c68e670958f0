#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the role creation screen, recording the calls it gets until the window itself is built.
class LoginRoleSpecFrame : public StandInWnd {
    RPG_CLASS(LoginRoleSpecFrame)
};

// The module "Login/LoginRoleSpecFrame": defines LoginRoleSpecFrame.
void loadLoginRoleSpecFrameModule();

}  // namespace rpg
