#pragma once
#include "engine/ui/Control.h"
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the first top-up rewards window, recording the calls it gets until the window itself is built.
class FirstPayFrame : public StandInWnd {
    RPG_WINDOW(FirstPayFrame)
public:
    // The control the opening animation grows from, taken at the next show.
    void setFrameAction(ui::Control* window);

    ObjectRef actionWindow;
};

}  // namespace rpg
