#include "game/ui/WindowModules.h"

#include "game/ui/Fight/FightFrame.h"
#include "game/ui/Fight/FightFunnalFrame.h"
#include "game/ui/Fight/FightLostFrame.h"
#include "game/ui/Fight/FightPrizeFrame.h"
#include "game/ui/Fight/FightTimeFrame.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

void addFightWindows(WindowFragment& f) {
    f.module("Fight/FightFrame", &loadFightFrameModule);
    f.module("Fight/FightFunnalFrame", &loadFightFunnalFrameModule);
    f.module("Fight/FightTimeFrame", &loadFightTimeFrameModule);
    f.module("Fight/FightPrizeFrame", &loadFightPrizeFrameModule);
    f.module("Fight/FightLostFrame", &loadFightLostFrameModule);

    f.state(PRECEDURE_GAME, {.name = "FightFrame", .mode = LOAD_ALWAYS, .path = "Fight/FightFrame", .init = true});
    f.state(PRECEDURE_GAME, {.name = "FightFunnalFrame",
                             .mode = LOAD_RECYCLE_STATE,
                             .path = "Fight/FightFunnalFrame"});
    f.state(PRECEDURE_GAME, {.name = "FightTimeFrame",
                             .mode = LOAD_RECYCLE_STATE,
                             .path = "Fight/FightTimeFrame",
                             .init = true});
    f.state(PRECEDURE_GAME, {.name = "FightPrizeFrame",
                             .mode = LOAD_RECYCLE_STATE,
                             .path = "Fight/FightPrizeFrame",
                             .init = true});
    f.state(PRECEDURE_GAME, {.name = "FightLostFrame",
                             .mode = LOAD_RECYCLE_STATE,
                             .path = "Fight/FightLostFrame",
                             .init = true});
}

}  // namespace rpg
