#pragma once
#include "game/ui/Item/EquipMake/EquipTarget.h"

namespace rpg {

// Stand-in of the equipment attribute-wash window, recording the calls it gets until the window itself is built.
class EquipChangeAttributeChoiceFrame : public StandInWnd {
    RPG_WINDOW(EquipChangeAttributeChoiceFrame)
public:
    // Takes the piece to wash (and its store, 1 when nil); the caller loads the window before and shows it after.
    void onSetItem(const Value& item, const Value& store = Value());

    EquipTarget target;
};

}  // namespace rpg
