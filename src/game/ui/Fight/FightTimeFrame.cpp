#include "game/ui/Fight/FightTimeFrame.h"

namespace rpg {

void loadFightTimeFrameModule() { defineStandIn<FightTimeFrame>("Fight/FightTimeFrame"); }

}  // namespace rpg
