#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the arena point store, recording the calls it gets until the window itself is built.
class ChampionStoreFrame : public StandInWnd {
    RPG_WINDOW(ChampionStoreFrame)
public:
    // 2 switches to the rank-milestone tab; any other value leaves the page as it opened.
    void showByType(int type);
    // The nearest rank milestone better than `rank` that still has a reward; 0 while the milestone
    // states are not known (as now: the store's list has not come yet).
    int64_t getNearRankPrize(int64_t) const { return 0; }

    int tab = 1;
};

}  // namespace rpg
