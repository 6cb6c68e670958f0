#include "game/ui/WindowModules.h"

#include "game/ui/Team/TeamMainMenuFrame.h"
#include "game/ui/Team/TeamPopOptionFrame.h"
#include "game/ui/Team/SacrificeFrame.h"

namespace rpg {

void addTeamWindows(WindowFragment& f) {
    f.add(TeamMainMenuFrame::description());
    f.add(TeamPopOptionFrame::description());
    f.add(SacrificeFrame::description());
}

}  // namespace rpg
