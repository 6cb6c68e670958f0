#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the time-limited top-up offer, recording the calls it gets until the window itself is built.
class TimeLimitRecharge : public StandInWnd {
    RPG_WINDOW(TimeLimitRecharge)
};

}  // namespace rpg
