#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the quick recruit window, recording the calls it gets until the window itself is built.
class SelectPetToChallengeFrame : public StandInWnd {
    RPG_WINDOW(SelectPetToChallengeFrame)
public:
    // Keeps the recruit circle's state, the pets to show sorted ascending; the caller then shows
    // the window.
    void setQuickRecruitArgs(const Value& quality, const Value& turnCost, const Value& freeHoopCount,
                             std::vector<int64_t> petToShow, const Value& freeBattleCount);

    Value quality;
    Value turnCost;
    Value freeHoopCount;
    std::vector<int64_t> petToShow;
    Value freeBattleCount;
};

}  // namespace rpg
