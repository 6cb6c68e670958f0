#include "game/ui/Pay/TimeLimitRecharge.h"

namespace rpg {

void loadTimeLimitRechargeModule() { defineStandIn<TimeLimitRecharge>("Pay/TimeLimitRecharge"); }

}  // namespace rpg
