#include "game/ui/Activity/Champion/ChampionStoreFrame.h"

namespace rpg {

void ChampionStoreFrame::showByType(int type) {
    recordCall("showByType", Value::list({type}));
    if (type == 2) tab = 2;
}

void loadChampionStoreFrameModule() { defineStandIn<ChampionStoreFrame>("Activity/Champion/ChampionStoreFrame"); }

}  // namespace rpg
