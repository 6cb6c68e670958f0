#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the chat strip under the top bar, recording the calls it gets until the window itself is
// built.
class ChatTraceFrame : public StandInWnd {
    RPG_WINDOW(ChatTraceFrame)
};

}  // namespace rpg
