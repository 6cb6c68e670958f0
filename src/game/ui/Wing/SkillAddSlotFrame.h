#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the window that opens the next advanced wing-skill slot, recording the calls it gets until the window itself is built.
class SkillAddSlotFrame : public StandInWnd {
    RPG_WINDOW(SkillAddSlotFrame)
};

}  // namespace rpg
