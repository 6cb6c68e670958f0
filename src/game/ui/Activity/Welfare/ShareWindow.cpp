#include "game/ui/Activity/Welfare/ShareWindow.h"

namespace rpg {

void loadShareWindowModule() { defineStandIn<ShareWindow>("Activity/Welfare/ShareWindow"); }

}  // namespace rpg
