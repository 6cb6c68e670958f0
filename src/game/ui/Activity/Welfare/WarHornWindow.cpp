#include "game/ui/Activity/Welfare/WarHornWindow.h"

namespace rpg {

void loadWarHornWindowModule() { defineStandIn<WarHornWindow>("Activity/Welfare/WarHornWindow"); }

}  // namespace rpg
