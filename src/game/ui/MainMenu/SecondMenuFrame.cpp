#include "game/ui/MainMenu/SecondMenuFrame.h"

namespace rpg {

void loadSecondMenuFrameModule() { defineStandIn<SecondMenuFrame>("MainMenu/SecondMenuFrame"); }

}  // namespace rpg
