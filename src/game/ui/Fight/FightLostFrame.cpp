#include "game/ui/Fight/FightLostFrame.h"

namespace rpg {

void loadFightLostFrameModule() { defineStandIn<FightLostFrame>("Fight/FightLostFrame"); }

}  // namespace rpg
