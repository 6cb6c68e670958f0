#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the activity host window, recording the calls it gets until the window itself is built.
class ActivityFrame : public StandInWnd {
    RPG_WINDOW(ActivityFrame)
public:
    // The class name of the activity page to show and the banner title; shows the window unless
    // `notAutoShow`.
    void showFrameWithTitle(const std::string& wndIndex, const std::string& title, bool notAutoShow = false);

    std::string wndIndex;
    std::string title;
};

}  // namespace rpg
