#include "game/ui/PetInvite/SpaceTimeFrame.h"

namespace rpg {

void loadSpaceTimeFrameModule() { defineStandIn<SpaceTimeFrame>("PetInvite/SpaceTimeFrame"); }

}  // namespace rpg
