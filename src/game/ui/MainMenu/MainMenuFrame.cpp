#include "game/ui/MainMenu/MainMenuFrame.h"

namespace rpg {

void loadMainMenuFrameModule() { defineStandIn<MainMenuFrame>("MainMenu/MainMenuFrame"); }

}  // namespace rpg
