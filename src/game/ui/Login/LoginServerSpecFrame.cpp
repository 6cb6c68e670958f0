#include "game/ui/Login/LoginServerSpecFrame.h"

namespace rpg {

void loadLoginServerSpecFrameModule() { defineStandIn<LoginServerSpecFrame>("Login/LoginServerSpecFrame"); }

}  // namespace rpg
