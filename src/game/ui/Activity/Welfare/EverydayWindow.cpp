#include "game/ui/Activity/Welfare/EverydayWindow.h"

namespace rpg {

void loadEverydayWindowModule() { defineStandIn<EverydayWindow>("Activity/Welfare/EverydayWindow"); }

}  // namespace rpg
