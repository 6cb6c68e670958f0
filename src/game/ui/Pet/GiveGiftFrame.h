#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the gift window, recording the calls it gets until the window itself is built.
class GiveGiftFrame : public StandInWnd {
    RPG_WINDOW(GiveGiftFrame)
public:
    // Keeps the pet (by its uid) and shows the window.
    void showWidthPetUId(const Value& uid);

    Value petUid;
};

}  // namespace rpg
