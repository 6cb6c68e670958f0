#pragma once
#include <optional>

#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the diamond exchange for coins (type 1) or stamina (type 2), recording the calls it gets until
// the window itself is built.
class GlodAndPowerBuyFrame : public StandInWnd {
    RPG_WINDOW(GlodAndPowerBuyFrame)
public:
    // What the next show buys and how many purchases are wanted (none: no limit).
    void SetType(int type, std::optional<int> count = std::nullopt);

    int buyType = 0;
    std::optional<int> buyCount;
};

}  // namespace rpg
