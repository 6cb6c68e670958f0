#include "game/ui/Activity/Champion/ChampionFrame.h"

namespace rpg {

void loadChampionFrameModule() { defineStandIn<ChampionFrame>("Activity/Champion/ChampionFrame"); }

}  // namespace rpg
