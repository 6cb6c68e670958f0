#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the main menu bar, recording the calls it gets until the window itself is built.
class MainMenuFrame : public StandInWnd {
    RPG_WINDOW(MainMenuFrame)
};

}  // namespace rpg
