#include "game/ui/Login/LoginRoleSpecFrame.h"

namespace rpg {

void loadLoginRoleSpecFrameModule() { defineStandIn<LoginRoleSpecFrame>("Login/LoginRoleSpecFrame"); }

}  // namespace rpg
