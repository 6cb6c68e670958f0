#include "game/ui/WindowModules.h"

#include "game/ui/Team/TeamMainMenuFrame.h"
#include "game/ui/Team/TeamPopOptionFrame.h"

namespace rpg {

void addTeamWindows(WindowFragment& f) {
    f.add(TeamMainMenuFrame::description());
    f.add(TeamPopOptionFrame::description());
}

}  // namespace rpg
