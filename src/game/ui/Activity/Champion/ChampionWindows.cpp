/*
 * Adds the descriptions of the nine arena windows to the given fragment, so a new window of this
 * group needs its own line in the function below.
 */
#include "game/ui/WindowModules.h"

#include "game/ui/Activity/Champion/ChampionEnemyFrame.h"
#include "game/ui/Activity/Champion/ChampionFrame.h"
#include "game/ui/Activity/Champion/ChampionPopFrame.h"
#include "game/ui/Activity/Champion/ChampionRankFrame.h"
#include "game/ui/Activity/Champion/ChampionRecodeFrame.h"
#include "game/ui/Activity/Champion/ChampionServerPrizeFrame.h"
#include "game/ui/Activity/Champion/ChampionStoreFrame.h"
#include "game/ui/Activity/Champion/ChampionTipsFrame.h"

namespace rpg {

void addChampionWindows(WindowFragment& f) {
    f.add(ChampionFrame::description());
    f.add(ChampionStoreFrame::description());
    f.add(ChampionEnemyFrame::description());
    f.add(ChampionTipsFrame::description());
    f.add(ChampionRankFrame::description());
    f.add(ChampionRecodeFrame::description());
    // No include above carries this class's name; its declaration comes in through one of the
    // other headers.
    f.add(ChampionPlaybackFrame::description());
    f.add(ChampionPopFrame::description());
    f.add(ChampionServerPrizeFrame::description());
}

}  // namespace rpg
