#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the promotion hub, recording the calls it gets until the window itself is built.
class AllActivityFrame : public StandInWnd {
    RPG_WINDOW(AllActivityFrame)
public:
    // Selects the tab of that activity key.
    void setCurShowWnd(const std::string& activityName);

    std::string curShowWnd;
};

}  // namespace rpg
