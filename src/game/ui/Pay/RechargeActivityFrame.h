#pragma once
#include "engine/ui/Control.h"
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the hub of top-up activity buttons, recording the calls it gets until the window itself is
// built.
class RechargeActivityFrame : public StandInWnd {
    RPG_WINDOW(RechargeActivityFrame)
public:
    // The control the opening animation grows from and whose `activityRecharge_bg` button carries
    // the badge.
    void setFrameAction(ui::Control* window);

    ObjectRef actionWindow;
};

}  // namespace rpg
