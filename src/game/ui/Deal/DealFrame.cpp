#include "game/ui/Deal/DealFrame.h"

namespace rpg {

void loadDealFrameModule() { defineStandIn<DealFrame>("Deal/DealFrame"); }

}  // namespace rpg
