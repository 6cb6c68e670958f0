#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the store-SDK login choice, recording the calls it gets until the window itself is built.
class LoginSdkAuthFrame : public StandInWnd {
    RPG_WINDOW(LoginSdkAuthFrame)
};

}  // namespace rpg
