#include "game/ui/Item/EquipMake/EquipAddStarFrame.h"

namespace rpg {

WindowDesc EquipAddStarFrame::describe() {
    return {.path = "Item/EquipMake/EquipAddStarFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void EquipAddStarFrame::setEquipInfoAndShow(const Value& item, const Value& store) {
    target.take(*this, "setEquipInfoAndShow", item, store);
    showWnd();
}

}  // namespace rpg
