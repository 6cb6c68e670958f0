#include "game/ui/Login/LoginRoleListFrame.h"

namespace rpg {

void loadLoginRoleListFrameModule() { defineStandIn<LoginRoleListFrame>("Login/LoginRoleListFrame"); }

}  // namespace rpg
