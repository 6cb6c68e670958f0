#include "game/ui/WindowModules.h"

#include "game/ui/Activity/SkyTower/SkyTowerFrame.h"
#include "game/ui/Activity/SkyTower/SkyTowerGetEnterKeyFrame.h"
#include "game/ui/Activity/SkyTower/SkyTowerRankFrame.h"

namespace rpg {

void addSkyTowerWindows(WindowFragment& f) {
    f.add(SkyTowerFrame::description());
    f.add(SkyTowerGetEnterKeyFrame::description());
    f.add(SkyTowerRankFrame::description());
}

}  // namespace rpg
