#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the bag, recording the calls it gets until the window itself is built.
class ItemBeiBaoFrame : public StandInWnd {
    RPG_WINDOW(ItemBeiBaoFrame)
public:
    // Index 1 when opened from the heads-up display, 2 from the field-area menu. The caller loads
    // the window first.
    void SHOW_Action(int index);
};

}  // namespace rpg
