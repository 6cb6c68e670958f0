/*
 * Passes the fragment the static descriptions of the hub, the mail reader and the smaller social
 * popups, so a new window in this group needs its own add line here.
 */
#include "game/ui/WindowModules.h"

#include "game/ui/Friend/DeleteFriendFrame.h"
#include "game/ui/Friend/FriendsFrame.h"
#include "game/ui/Friend/MailFrame.h"
#include "game/ui/Friend/SocialConfirmFrame.h"
#include "game/ui/Friend/ZhanDuiFrames.h"

namespace rpg {

void addFriendWindows(WindowFragment& f) {
    f.add(FriendsFrame::description());
    f.add(DeleteFriendFrame::description());
    f.add(MailFrame::description());
    f.add(ZhanDuiPopButtonFrame::description());
    f.add(ZhanDuiSkillFrame::description());
    f.add(SocialConfirmFrame::description());
}

}  // namespace rpg
