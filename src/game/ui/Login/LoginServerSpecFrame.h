#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the server list, recording the calls it gets until the window itself is built.
class LoginServerSpecFrame : public StandInWnd {
    RPG_CLASS(LoginServerSpecFrame)
};

// The module "Login/LoginServerSpecFrame": defines LoginServerSpecFrame.
void loadLoginServerSpecFrameModule();

}  // namespace rpg
