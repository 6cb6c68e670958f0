#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the logo screen before login, recording the calls it gets until the window itself is built.
class LoginLogoFrame : public StandInWnd {
    RPG_WINDOW(LoginLogoFrame)
};

}  // namespace rpg
