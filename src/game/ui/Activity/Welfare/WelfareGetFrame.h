#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the welfare hub, recording the calls it gets until the window itself is built. Its 13 page
// modules load before its own.
class WelfareGetFrame : public StandInWnd {
    RPG_WINDOW(WelfareGetFrame)
public:
    // Opens the tab of that class name after the window is shown; it builds no tab yet.
    void PushOpenFrame(const std::string& name);
};

}  // namespace rpg
