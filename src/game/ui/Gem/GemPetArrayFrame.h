#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the formation overview of the pets' stones and equipment, recording the calls it gets
// until the window itself is built. The item tips ask the window manager whether it shows.
class GemPetArrayFrame : public StandInWnd {
    RPG_WINDOW(GemPetArrayFrame)
};

}  // namespace rpg
