#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the skill-book lottery board, recording the calls it gets until the window itself is built.
class SkillBookFactoryFrame : public StandInWnd {
    RPG_WINDOW(SkillBookFactoryFrame)
};

}  // namespace rpg
