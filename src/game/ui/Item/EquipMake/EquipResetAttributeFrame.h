#pragma once
#include "game/ui/Item/EquipMake/EquipTarget.h"

namespace rpg {

// Stand-in of the equipment base-reset window, recording the calls it gets until the window itself is built.
class EquipResetAttributeFrame : public StandInWnd {
    RPG_WINDOW(EquipResetAttributeFrame)
public:
    // Takes the piece whose base values are reset (and its store, 1 when nil) and shows the window.
    void onSetItemAndShow(const Value& item, const Value& store = Value());

    EquipTarget target;
};

}  // namespace rpg
