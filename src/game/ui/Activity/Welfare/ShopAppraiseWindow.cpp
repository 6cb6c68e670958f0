#include "game/ui/Activity/Welfare/ShopAppraiseWindow.h"

namespace rpg {

void loadShopAppraiseWindowModule() { defineStandIn<ShopAppraiseWindow>("Activity/Welfare/ShopAppraiseWindow"); }

}  // namespace rpg
