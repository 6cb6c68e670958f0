#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the role creation screen: it records the calls it gets until the window itself is built.
class LoginRoleSpecFrame : public StandInWnd {
    RPG_CLASS(LoginRoleSpecFrame)
};

// The module "Login/LoginRoleSpecFrame": defines LoginRoleSpecFrame.
void loadLoginRoleSpecFrameModule();

}  // namespace rpg
