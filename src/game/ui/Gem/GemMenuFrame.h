#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the magic-stone menu, recording the calls it gets until the window itself is built.
class GemMenuFrame : public StandInWnd {
    RPG_WINDOW(GemMenuFrame)
};

}  // namespace rpg
