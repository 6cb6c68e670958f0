#include "game/ui/Deal/DealItemFrame.h"

namespace rpg {

void loadDealItemFrameModule() { defineStandIn<DealItemFrame>("Deal/DealItemFrame"); }

}  // namespace rpg
