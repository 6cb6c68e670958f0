/*
 * Gathers the descriptions of the login windows into the WindowFragment the caller passes in. Each
 * window is listed by hand, so a new login window needs both its header included here and its own
 * add() line in addLoginWindows().
 */
#include "game/ui/WindowModules.h"

#include "game/ui/Login/LoginAuthFrame.h"
#include "game/ui/Login/LoginLogoFrame.h"
#include "game/ui/Login/LoginRecentFrame.h"
#include "game/ui/Login/LoginRegisterFrame.h"
#include "game/ui/Login/LoginRoleListFrame.h"
#include "game/ui/Login/LoginRoleSpecFrame.h"
#include "game/ui/Login/LoginSdkAuthFrame.h"
#include "game/ui/Login/LoginServerSpecFrame.h"

namespace rpg {

void addLoginWindows(WindowFragment& f) {
    f.add(LoginLogoFrame::description());
    f.add(LoginRoleSpecFrame::description());
    f.add(LoginRecentFrame::description());
    f.add(LoginServerSpecFrame::description());
    f.add(LoginAuthFrame::description());
    f.add(LoginSdkAuthFrame::description());
    f.add(LoginRegisterFrame::description());
    f.add(LoginRoleListFrame::description());
}

}  // namespace rpg
