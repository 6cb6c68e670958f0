#pragma once
#include <cstdint>

#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the equipment selector that leads to one upgrade operation, recording the calls it
// gets until the window itself is built.
class EquipChangeAttributeFrame : public StandInWnd {
    RPG_WINDOW(EquipChangeAttributeFrame)
public:
    // The operations the selector leads to.
    enum Kind : int64_t { Wash = 1, Intensify = 2, ResetAttribute = 3, AddStar = 4, AddStone = 5, Promote = 6 };

    // Keeps the operation the chosen piece goes on to (nil, or a number outside the kinds, is the
    // attribute wash) and shows the selector.
    void setWndTypeAndShow(const Value& kind = Value());

    int64_t wndType = Wash;
};

}  // namespace rpg
