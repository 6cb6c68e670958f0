#include "game/ui/Legion/LegionFrame.h"

namespace rpg {

void loadLegionFrameModule() { defineStandIn<LegionFrame>("Legion/LegionFrame"); }

}  // namespace rpg
