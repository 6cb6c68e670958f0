#include "game/ui/Chat/ChatInChannelFrame.h"

namespace rpg {

void ChatInChannelFrame::SHOW_Action() {
    recordCall("SHOW_Action");
    showWnd();
}

void loadChatInChannelFrameModule() { defineStandIn<ChatInChannelFrame>("Chat/ChatInChannelFrame"); }

}  // namespace rpg
