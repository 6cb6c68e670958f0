#include "game/ui/Chat/ChatTraceFrame.h"

namespace rpg {

void loadChatTraceFrameModule() { defineStandIn<ChatTraceFrame>("Chat/ChatTraceFrame"); }

}  // namespace rpg
