#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the fight dialogue of a cut-scene, recording the calls it gets until the window itself is
// built.
class MovieFightDialogFrame : public StandInWnd {
    RPG_WINDOW(MovieFightDialogFrame)
};

}  // namespace rpg
