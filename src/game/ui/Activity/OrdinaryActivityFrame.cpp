#include "game/ui/Activity/OrdinaryActivityFrame.h"

namespace rpg {

void loadOrdinaryActivityFrameModule() { defineStandIn<OrdinaryActivityFrame>("Activity/OrdinaryActivityFrame"); }

}  // namespace rpg
