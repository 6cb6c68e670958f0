#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the hero's team widget on the main screen, recording the calls it gets until the window itself
// is built. It stays unfolded.
class TeamMainMenuFrame : public StandInWnd {
    RPG_WINDOW(TeamMainMenuFrame)
public:
    // 1 while the widget is unfolded, 2 while it is folded away.
    int getMoveType() const { return 1; }
};

}  // namespace rpg
