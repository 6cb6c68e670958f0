#include "game/ui/Activity/Welfare/DivinationWindow.h"

namespace rpg {

void loadDivinationWindowModule() { defineStandIn<DivinationWindow>("Activity/Welfare/DivinationWindow"); }

}  // namespace rpg
