/*
 * Adds the modules of the eight team windows to the fragment it is handed, taking each from the
 * window class's own description(); a new team window needs its line here to be registered with
 * them.
 */
#include "game/ui/WindowModules.h"

#include "game/ui/Team/TeamMainMenuFrame.h"
#include "game/ui/Team/TeamPopOptionFrame.h"
#include "game/ui/Team/SacrificeFrame.h"
#include "game/ui/Team/TeamApplyFrame.h"
#include "game/ui/Team/TeamFrame.h"
#include "game/ui/Team/TeamHeroListFrame.h"
#include "game/ui/Team/TeamInviteListFrame.h"
#include "game/ui/Team/TeamMemberFrame.h"

namespace rpg {

void addTeamWindows(WindowFragment& f) {
    f.add(TeamMainMenuFrame::description());
    f.add(TeamPopOptionFrame::description());
    f.add(SacrificeFrame::description());
    f.add(TeamMemberFrame::description());
    f.add(TeamFrame::description());
    f.add(TeamApplyFrame::description());
    f.add(TeamInviteListFrame::description());
    f.add(TeamHeroListFrame::description());
}

}  // namespace rpg
