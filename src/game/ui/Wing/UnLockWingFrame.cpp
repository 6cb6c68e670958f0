#include "game/ui/Wing/UnLockWingFrame.h"

namespace rpg {

void loadUnLockWingFrameModule() { defineStandIn<UnLockWingFrame>("Wing/UnLockWingFrame"); }

}  // namespace rpg
