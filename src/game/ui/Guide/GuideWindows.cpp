#include "game/ui/WindowModules.h"

#include "game/ui/Guide/GuideFuncTipsFrame.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

void addGuideWindows(WindowFragment& f) {
    f.module("Guide/GuideFuncTipsFrame", &loadGuideFuncTipsFrameModule);

    f.state(PRECEDURE_GAME, {.name = "GuideFuncTipsFrame",
                             .mode = LOAD_RECYCLE_STATE,
                             .path = "Guide/GuideFuncTipsFrame"});
}

}  // namespace rpg
