#pragma once
#include "engine/ui/Control.h"
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the seven-day goals of a new role, recording the calls it gets until the window itself is
// built.
class SevenDayAimFrame : public StandInWnd {
    RPG_WINDOW(SevenDayAimFrame)
public:
    // The control the opening animation grows from and whose `sevenDay_btn` carries the badge.
    void setFrameAction(ui::Control* wnd);

    ObjectRef actionWindow;
};

}  // namespace rpg
