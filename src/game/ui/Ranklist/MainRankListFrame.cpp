#include "game/ui/Ranklist/MainRankListFrame.h"

namespace rpg {

void loadMainRankListFrameModule() { defineStandIn<MainRankListFrame>("Ranklist/MainRankListFrame"); }

}  // namespace rpg
