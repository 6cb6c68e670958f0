#include "game/ui/Fight/FightPrizeFrame.h"

namespace rpg {

void loadFightPrizeFrameModule() { defineStandIn<FightPrizeFrame>("Fight/FightPrizeFrame"); }

}  // namespace rpg
