#include "game/ui/Login/LoginRegisterFrame.h"

namespace rpg {

void loadLoginRegisterFrameModule() { defineStandIn<LoginRegisterFrame>("Login/LoginRegisterFrame"); }

}  // namespace rpg
