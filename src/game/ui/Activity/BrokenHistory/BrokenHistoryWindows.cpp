#include "game/ui/WindowModules.h"

#include "game/ui/Activity/BrokenHistory/BrokenHistroyFrame.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

void addBrokenHistoryWindows(WindowFragment& f) {
    f.module("Activity/BrokenHistory/BrokenHistroyFrame", &loadBrokenHistroyFrameModule);

    f.state(PRECEDURE_GAME, {.name = "BrokenHistroyFrame",
                             .mode = LOAD_RECYCLE_STATE,
                             .path = "Activity/BrokenHistory/BrokenHistroyFrame"});
}

}  // namespace rpg
