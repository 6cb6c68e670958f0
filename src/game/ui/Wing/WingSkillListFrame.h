#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the common wing-skill list of one slot, recording the calls it gets until the window itself is built.
class WingSkillListFrame : public StandInWnd {
    RPG_WINDOW(WingSkillListFrame)
public:
    // The common slot (1 to 4) the list fills; kept for the list's next show.
    void setSkillPos(int pos);
    int skillPos = 0;
};

}  // namespace rpg
