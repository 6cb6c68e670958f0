#include "game/ui/MainMenu/SecondMenuButton.h"

namespace rpg {

void loadSecondMenuButtonModule() { defineStandIn<SecondMenuButton>("MainMenu/SecondMenuButton"); }

}  // namespace rpg
