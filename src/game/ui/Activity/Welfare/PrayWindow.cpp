#include "game/ui/Activity/Welfare/PrayWindow.h"

namespace rpg {

void loadPrayWindowModule() { defineStandIn<PrayWindow>("Activity/Welfare/PrayWindow"); }

}  // namespace rpg
