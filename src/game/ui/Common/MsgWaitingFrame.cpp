#include "game/ui/Common/MsgWaitingFrame.h"

namespace rpg {

void loadMsgWaitingFrameModule() { defineStandIn<MsgWaitingFrame>("Common/MsgWaitingFrame"); }

}  // namespace rpg
