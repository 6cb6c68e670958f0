#include "game/ui/MainMenu/MainTopFrame.h"

namespace rpg {

void loadMainTopFrameModule() { defineStandIn<MainTopFrame>("MainMenu/MainTopFrame"); }

}  // namespace rpg
