#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the recipe sheet, recording the calls it gets until the window itself is built.
class EquipmakehintFrame : public StandInWnd {
    RPG_WINDOW(EquipmakehintFrame)
};

}  // namespace rpg
