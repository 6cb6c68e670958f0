#include "game/ui/Friend/FriendsFrame.h"

namespace rpg {

void loadFriendsFrameModule() { defineStandIn<FriendsFrame>("Friend/FriendsFrame"); }

}  // namespace rpg
