#include "game/ui/Activity/Recharge/ActivityLottoFrame.h"

namespace rpg {

void loadActivityLottoFrameModule() { defineStandIn<ActivityLottoFrame>("Activity/Recharge/ActivityLottoFrame"); }

}  // namespace rpg
