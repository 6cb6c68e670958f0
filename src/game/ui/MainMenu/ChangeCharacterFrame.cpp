#include "game/ui/MainMenu/ChangeCharacterFrame.h"

namespace rpg {

void loadChangeCharacterFrameModule() { defineStandIn<ChangeCharacterFrame>("MainMenu/ChangeCharacterFrame"); }

}  // namespace rpg
