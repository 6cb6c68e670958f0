#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the field boss's tips, recording the calls it gets until the window itself is built.
class BossTipsFrame : public StandInWnd {
    RPG_WINDOW(BossTipsFrame)
public:
    // The area's RobberConfig row, the reward tab and the boss slot (1 to 4) to explain.
    void setIndex(const Value& cardInfo, int menuIndex, int slot);
};

}  // namespace rpg
