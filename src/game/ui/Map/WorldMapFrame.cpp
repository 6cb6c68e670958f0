#include "game/ui/Map/WorldMapFrame.h"

namespace rpg {

void loadWorldMapFrameModule() { defineStandIn<WorldMapFrame>("Map/WorldMapFrame"); }

}  // namespace rpg
