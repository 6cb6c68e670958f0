#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the legion war's score list of the legion's members, recording the calls it gets
// until the window itself is built.
class LegionWarfareScoreFrame : public StandInWnd {
    RPG_WINDOW(LegionWarfareScoreFrame)
};

}  // namespace rpg
