#include "game/ui/Chat/ChatInChannelFrame.h"

namespace rpg {

WindowDesc ChatInChannelFrame::describe() {
    return {.path = "Chat/ChatInChannelFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void ChatInChannelFrame::SHOW_Action() {
    recordCall("SHOW_Action");
    showWnd();
}

}  // namespace rpg
