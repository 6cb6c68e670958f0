#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the chat window, recording the calls it gets until the window itself is built.
class ChatInChannelFrame : public StandInWnd {
    RPG_WINDOW(ChatInChannelFrame)
public:
    // The caller loads the window first.
    void SHOW_Action();
};

}  // namespace rpg
