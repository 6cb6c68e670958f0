#include "game/ui/Fight/FightFunnalFrame.h"

namespace rpg {

void loadFightFunnalFrameModule() { defineStandIn<FightFunnalFrame>("Fight/FightFunnalFrame"); }

}  // namespace rpg
