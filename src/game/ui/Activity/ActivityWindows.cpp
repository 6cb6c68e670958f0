#include "game/ui/WindowModules.h"

#include "game/ui/Activity/ActivityFrame.h"
#include "game/ui/Activity/OrdinaryActivityFrame.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

void addActivityWindows(WindowFragment& f) {
    f.module("Activity/ActivityFrame", &loadActivityFrameModule);
    f.module("Activity/OrdinaryActivityFrame", &loadOrdinaryActivityFrameModule);

    f.state(PRECEDURE_GAME, {.name = "ActivityFrame", .mode = LOAD_RECYCLE_STATE, .path = "Activity/ActivityFrame"});
    f.state(PRECEDURE_GAME, {.name = "OrdinaryActivityFrame",
                             .mode = LOAD_RECYCLE_STATE,
                             .path = "Activity/OrdinaryActivityFrame"});
}

}  // namespace rpg
