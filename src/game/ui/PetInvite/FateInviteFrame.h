#pragma once
#include "engine/ui/Control.h"
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the fate invite window, recording the calls it gets until the window itself is built.
class FateInviteFrame : public StandInWnd {
    RPG_WINDOW(FateInviteFrame)
public:
    // Puts the root frame on that layer (the top layer by default); the caller loads the window
    // first.
    void SetLayer(ui::Layer layer = ui::Layer::Top);
};

}  // namespace rpg
