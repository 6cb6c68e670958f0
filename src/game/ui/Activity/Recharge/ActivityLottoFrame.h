#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the lottery wheel, recording the calls it gets until the window itself is built.
class ActivityLottoFrame : public StandInWnd {
    RPG_WINDOW(ActivityLottoFrame)
public:
    // The activity whose wheel the next show turns (opActiitiesIndex); forgotten at each hide.
    void setActivityType(int activityType);
    void onHide() override;

    int activityType = 0;
};

}  // namespace rpg
