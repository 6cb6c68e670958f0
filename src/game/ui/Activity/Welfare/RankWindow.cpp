#include "game/ui/Activity/Welfare/RankWindow.h"

namespace rpg {

void loadRankWindowModule() { defineStandIn<RankWindow>("Activity/Welfare/RankWindow"); }

}  // namespace rpg
