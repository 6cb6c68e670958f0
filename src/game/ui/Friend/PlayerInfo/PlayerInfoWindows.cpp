#include "game/ui/WindowModules.h"

#include "game/ui/Friend/PlayerInfo/PlayerAllInfoFrame.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

void addPlayerInfoWindows(WindowFragment& f) {
    f.module("Friend/PlayerInfo/PlayerAllInfoFrame", &loadPlayerAllInfoFrameModule);

    f.state(PRECEDURE_GAME, {.name = "PlayerAllInfoFrame",
                             .mode = LOAD_RECYCLE_STATE,
                             .path = "Friend/PlayerInfo/PlayerAllInfoFrame"});
}

}  // namespace rpg
