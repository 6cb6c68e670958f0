#include "game/ui/WindowModules.h"

#include "game/ui/Activity/Champion/ChampionFrame.h"
#include "game/ui/Activity/Champion/ChampionStoreFrame.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

void addChampionWindows(WindowFragment& f) {
    f.module("Activity/Champion/ChampionFrame", &loadChampionFrameModule);
    f.module("Activity/Champion/ChampionStoreFrame", &loadChampionStoreFrameModule);

    f.state(PRECEDURE_GAME, {.name = "ChampionFrame",
                             .mode = LOAD_RECYCLE_STATE,
                             .path = "Activity/Champion/ChampionFrame"});
    f.state(PRECEDURE_GAME, {.name = "ChampionStoreFrame",
                             .mode = LOAD_RECYCLE_STATE,
                             .path = "Activity/Champion/ChampionStoreFrame"});
}

}  // namespace rpg
