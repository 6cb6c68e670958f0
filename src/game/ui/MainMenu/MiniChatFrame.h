#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the mini chat button, recording the calls it gets until the window itself is built.
class MiniChatFrame : public StandInWnd {
    RPG_WINDOW(MiniChatFrame)
};

}  // namespace rpg
