#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the leaderboard hub, recording the calls it gets until the window itself is built.
class MainRankListFrame : public StandInWnd {
    RPG_WINDOW(MainRankListFrame)
};

}  // namespace rpg
