#include "game/ui/WindowModules.h"

#include "game/ui/Friend/FriendsFrame.h"

namespace rpg {

void addFriendWindows(WindowFragment& f) {
    f.add(FriendsFrame::description());
}

}  // namespace rpg
