#pragma once
#include "game/ui/Item/EquipMake/EquipTarget.h"

namespace rpg {

// Stand-in of the equipment add-star window, recording the calls it gets until the window itself is built.
class EquipAddStarFrame : public StandInWnd {
    RPG_WINDOW(EquipAddStarFrame)
public:
    // Takes the piece (and its store, 1 when nil) and shows the window; the caller loads the window before.
    void setEquipInfoAndShow(const Value& item, const Value& store = Value());

    EquipTarget target;
};

}  // namespace rpg
