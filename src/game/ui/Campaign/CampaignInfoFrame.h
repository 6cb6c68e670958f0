#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the stage sheet opened from the chapter map, recording the calls it gets until the window
// itself is built.
class CampaignInfoFrame : public StandInWnd {
    RPG_WINDOW(CampaignInfoFrame)
};

}  // namespace rpg
