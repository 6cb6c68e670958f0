#pragma once
#include "game/ui/Item/EquipMake/EquipTarget.h"

namespace rpg {

// Stand-in of the equipment enhance window, recording the calls it gets until the window itself is built.
class EquipIntensifyFrame : public StandInWnd {
    RPG_WINDOW(EquipIntensifyFrame)
public:
    // Takes the piece to enhance (and its store, 1 when nil) and shows the window.
    void setEquipInfoAndShow(const Value& item, const Value& store = Value());

    EquipTarget target;
};

}  // namespace rpg
