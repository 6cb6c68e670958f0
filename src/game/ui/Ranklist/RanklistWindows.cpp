#include "game/ui/WindowModules.h"

#include "game/ui/Ranklist/MainRankListFrame.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

void addRanklistWindows(WindowFragment& f) {
    f.module("Ranklist/MainRankListFrame", &loadMainRankListFrameModule);

    f.state(PRECEDURE_GAME, {.name = "MainRankListFrame",
                             .mode = LOAD_RECYCLE_STATE,
                             .path = "Ranklist/MainRankListFrame"});
}

}  // namespace rpg
