#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the fairy hub, which the re-roll's item-source guide hides and shows again, recording
// the calls it gets until the hub itself is built.
class FairyListFrame : public StandInWnd {
    RPG_WINDOW(FairyListFrame)
};

}  // namespace rpg
