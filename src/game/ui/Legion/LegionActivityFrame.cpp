#include "game/ui/Legion/LegionActivityFrame.h"

namespace rpg {

void loadLegionActivityFrameModule() { defineStandIn<LegionActivityFrame>("Legion/LegionActivityFrame"); }

}  // namespace rpg
