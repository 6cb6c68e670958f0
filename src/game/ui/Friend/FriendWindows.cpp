#include "game/ui/WindowModules.h"

#include "game/ui/Friend/FriendsFrame.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

void addFriendWindows(WindowFragment& f) {
    f.module("Friend/FriendsFrame", &loadFriendsFrameModule);

    f.state(PRECEDURE_GAME, {.name = "FriendsFrame", .mode = LOAD_RECYCLE_STATE, .path = "Friend/FriendsFrame"});
}

}  // namespace rpg
