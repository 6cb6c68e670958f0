#include "game/ui/WindowModules.h"

#include "game/ui/Wing/UnLockWingFrame.h"
#include "game/ui/Wing/WingsFrame.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

void addWingWindows(WindowFragment& f) {
    f.module("Wing/UnLockWingFrame", &loadUnLockWingFrameModule);
    f.module("Wing/WingsFrame", &loadWingsFrameModule);

    f.state(PRECEDURE_GAME, {.name = "UnLockWingFrame", .mode = LOAD_RECYCLE_STATE, .path = "Wing/UnLockWingFrame"});
    f.state(PRECEDURE_GAME, {.name = "WingsFrame", .mode = LOAD_RECYCLE_STATE, .path = "Wing/WingsFrame"});
}

}  // namespace rpg
