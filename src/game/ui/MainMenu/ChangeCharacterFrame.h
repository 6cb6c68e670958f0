#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the hero card, recording the calls it gets until the window itself is built.
class ChangeCharacterFrame : public StandInWnd {
    RPG_WINDOW(ChangeCharacterFrame)
};

}  // namespace rpg
