#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the second menu panel, recording the calls it gets until the window itself is built.
class SecondMenuFrame : public StandInWnd {
    RPG_WINDOW(SecondMenuFrame)
};

}  // namespace rpg
