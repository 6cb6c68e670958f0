#pragma once
#include "game/logic/Defines.h"
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the sky-tower hub, recording the calls it gets until the window itself is built.
class SkyTowerFrame : public StandInWnd {
    RPG_WINDOW(SkyTowerFrame)
public:
    // False stops the hub redrawing its floor figure on refresh, so that its next floor animation
    // counts the figure up from the old floor (and sets the flag back to true).
    void setRefreshFloorEnable(bool enable);
    // Makes the tower backdrop finish its next-floor movement at once.
    void resetWndToReadEnter();

    // The hub's prize choice (`opSkyTowerRewardChoose`), as the player last saved it.
    int getSavePrizeType() const { return savePrizeType; }

    bool refreshFloorEnable = true;
    int savePrizeType = opSkyTowerRewardChoose::petExp;
};

}  // namespace rpg
