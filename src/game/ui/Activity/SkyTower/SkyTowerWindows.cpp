/*
 * Hands the sky tower's window descriptions to the fragment it is given, one add call per window
 * class in the order written; it keeps no state, and a sky tower window that is to be registered
 * through this fragment needs its own line here.
 */
#include "game/ui/WindowModules.h"

#include "game/ui/Activity/SkyTower/SkyTowerBGMoiveFrame.h"
#include "game/ui/Activity/SkyTower/SkyTowerFloorFrames.h"
#include "game/ui/Activity/SkyTower/SkyTowerFrame.h"
#include "game/ui/Activity/SkyTower/SkyTowerGetEnterKeyFrame.h"
#include "game/ui/Activity/SkyTower/SkyTowerRankFrame.h"
#include "game/ui/Activity/SkyTower/SkyTowerServerPrizeFrame.h"

namespace rpg {

void addSkyTowerWindows(WindowFragment& f) {
    f.add(SkyTowerFrame::description());
    f.add(SkyTowerGetEnterKeyFrame::description());
    f.add(SkyTowerRankFrame::description());
    f.add(SkyTowerBGMoiveFrame::description());
    f.add(SkyTowerMapFrame::description());
    f.add(SkyTowerTimerFrame::description());
    f.add(SkyTowerDescribeFrame::description());
    f.add(SkyTowerServerPrizeFrame::description());
}

}  // namespace rpg
