#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the advanced wing-skill list, recording the calls it gets until the window itself is built.
class AdvancedSkillListFrame : public StandInWnd {
    RPG_WINDOW(AdvancedSkillListFrame)
};

}  // namespace rpg
