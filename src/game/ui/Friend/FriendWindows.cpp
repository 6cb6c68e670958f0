#include "game/ui/WindowModules.h"

#include "game/ui/Friend/DeleteFriendFrame.h"
#include "game/ui/Friend/FriendsFrame.h"
#include "game/ui/Friend/MailFrame.h"

namespace rpg {

void addFriendWindows(WindowFragment& f) {
    f.add(FriendsFrame::description());
    f.add(DeleteFriendFrame::description());
    f.add(MailFrame::description());
}

}  // namespace rpg
