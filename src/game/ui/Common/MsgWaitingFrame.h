#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the wait spinner shown while a reply is awaited: it records the calls it gets until the window
// itself is built.
class MsgWaitingFrame : public StandInWnd {
    RPG_CLASS(MsgWaitingFrame)
};

// The module "Common/MsgWaitingFrame": defines MsgWaitingFrame.
void loadMsgWaitingFrameModule();

}  // namespace rpg
