#include "game/ui/Login/LoginAuthFrame.h"

namespace rpg {

void loadLoginAuthFrameModule() { defineStandIn<LoginAuthFrame>("Login/LoginAuthFrame"); }

}  // namespace rpg
