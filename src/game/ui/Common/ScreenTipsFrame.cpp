#include "game/ui/Common/ScreenTipsFrame.h"

namespace rpg {

void loadScreenTipsFrameModule() { defineStandIn<ScreenTipsFrame>("Common/ScreenTipsFrame"); }

}  // namespace rpg
