#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the pet equipment selector, recording the calls it gets until the window itself is built.
class SelectEquipmentFrame : public StandInWnd {
    RPG_WINDOW(SelectEquipmentFrame)
public:
    // False cancels the selector's own return.
    void setNeedReshow(bool flag);

    bool needReshow = true;
};

}  // namespace rpg
