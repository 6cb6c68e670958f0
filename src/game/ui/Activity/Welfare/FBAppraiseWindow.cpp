#include "game/ui/Activity/Welfare/FBAppraiseWindow.h"

namespace rpg {

void loadFBAppraiseWindowModule() { defineStandIn<FBAppraiseWindow>("Activity/Welfare/FBAppraiseWindow"); }

}  // namespace rpg
