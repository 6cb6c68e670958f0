#include "game/ui/Login/LoginRecentFrame.h"

namespace rpg {

void loadLoginRecentFrameModule() { defineStandIn<LoginRecentFrame>("Login/LoginRecentFrame"); }

}  // namespace rpg
