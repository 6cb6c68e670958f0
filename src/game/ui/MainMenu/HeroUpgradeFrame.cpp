#include "game/ui/MainMenu/HeroUpgradeFrame.h"

namespace rpg {

void loadHeroUpgradeFrameModule() { defineStandIn<HeroUpgradeFrame>("MainMenu/HeroUpgradeFrame"); }

}  // namespace rpg
