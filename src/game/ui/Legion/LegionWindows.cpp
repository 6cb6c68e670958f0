#include "game/ui/WindowModules.h"

#include "game/ui/Legion/LegionActivityFrame.h"
#include "game/ui/Legion/LegionFrame.h"
#include "game/ui/Legion/LegionListFrame.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

void addLegionWindows(WindowFragment& f) {
    f.module("Legion/LegionListFrame", &loadLegionListFrameModule);
    f.module("Legion/LegionFrame", &loadLegionFrameModule);
    f.module("Legion/LegionActivityFrame", &loadLegionActivityFrameModule);

    f.state(PRECEDURE_GAME, {.name = "LegionListFrame",
                             .mode = LOAD_RECYCLE_STATE,
                             .path = "Legion/LegionListFrame"});
    f.state(PRECEDURE_GAME, {.name = "LegionFrame", .mode = LOAD_RECYCLE_STATE, .path = "Legion/LegionFrame"});
    f.state(PRECEDURE_GAME, {.name = "LegionActivityFrame",
                             .mode = LOAD_RECYCLE_STATE,
                             .path = "Legion/LegionActivityFrame"});
}

}  // namespace rpg
