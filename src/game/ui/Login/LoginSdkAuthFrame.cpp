#include "game/ui/Login/LoginSdkAuthFrame.h"

namespace rpg {

void loadLoginSdkAuthFrameModule() { defineStandIn<LoginSdkAuthFrame>("Login/LoginSdkAuthFrame"); }

}  // namespace rpg
