#include "game/ui/Team/TeamMainMenuFrame.h"

namespace rpg {

void loadTeamMainMenuFrameModule() { defineStandIn<TeamMainMenuFrame>("Team/TeamMainMenuFrame"); }

}  // namespace rpg
