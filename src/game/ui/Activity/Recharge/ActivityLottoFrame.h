#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the lottery wheel, recording the calls it gets until the window itself is built.
class ActivityLottoFrame : public StandInWnd {
    RPG_WINDOW(ActivityLottoFrame)
};

}  // namespace rpg
