#include "game/ui/Login/LoginLogoFrame.h"

namespace rpg {

void loadLoginLogoFrameModule() { defineStandIn<LoginLogoFrame>("Login/LoginLogoFrame"); }

}  // namespace rpg
