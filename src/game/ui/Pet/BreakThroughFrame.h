#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the pet break-through window, recording the calls it gets until the window itself is built.
class BreakThroughFrame : public StandInWnd {
    RPG_WINDOW(BreakThroughFrame)
public:
    // The entry of the hero's pet whose break-through the window shows at its next showWnd.
    void setPetEntry(const Value& entry);

    Value petEntry;
};

}  // namespace rpg
