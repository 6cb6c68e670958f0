#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of a page of the welfare hub, recording the calls it gets until the window itself is built.
class RankWindow : public StandInWnd {
    RPG_CLASS(RankWindow)
};

// The module "Activity/Welfare/RankWindow": defines RankWindow.
void loadRankWindowModule();

}  // namespace rpg
