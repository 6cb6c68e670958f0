#include "game/ui/Item/EquipMake/EquipIntensifyFrame.h"

namespace rpg {

WindowDesc EquipIntensifyFrame::describe() {
    return {.path = "Item/EquipMake/EquipIntensifyFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void EquipIntensifyFrame::setEquipInfoAndShow(const Value& item, const Value& store) {
    target.take(*this, "setEquipInfoAndShow", item, store);
    showWnd();
}

}  // namespace rpg
