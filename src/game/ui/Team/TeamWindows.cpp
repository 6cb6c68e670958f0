#include "game/ui/WindowModules.h"

#include "game/ui/Team/TeamMainMenuFrame.h"
#include "game/ui/Team/TeamPopOptionFrame.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

void addTeamWindows(WindowFragment& f) {
    f.module("Team/TeamMainMenuFrame", &loadTeamMainMenuFrameModule);
    f.module("Team/TeamPopOptionFrame", &loadTeamPopOptionFrameModule);

    f.state(PRECEDURE_GAME, {.name = "TeamMainMenuFrame",
                             .mode = LOAD_ALWAYS,
                             .path = "Team/TeamMainMenuFrame",
                             .init = true});
    f.state(PRECEDURE_GAME, {.name = "TeamPopOptionFrame",
                             .mode = LOAD_RECYCLE_STATE,
                             .path = "Team/TeamPopOptionFrame"});
}

}  // namespace rpg
