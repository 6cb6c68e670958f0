#include "game/ui/Item/EquipMake/EquipResetAttributeFrame.h"

namespace rpg {

WindowDesc EquipResetAttributeFrame::describe() {
    return {.path = "Item/EquipMake/EquipResetAttributeFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void EquipResetAttributeFrame::onSetItemAndShow(const Value& item, const Value& store) {
    target.take(*this, "onSetItemAndShow", item, store);
    showWnd();
}

}  // namespace rpg
