#include "game/ui/Item/EquipMake/EquipChangeAttributeChoiceFrame.h"

namespace rpg {

WindowDesc EquipChangeAttributeChoiceFrame::describe() {
    return {.path = "Item/EquipMake/EquipChangeAttributeChoiceFrame",
            .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE};
}

void EquipChangeAttributeChoiceFrame::onSetItem(const Value& item, const Value& store) {
    target.take(*this, "onSetItem", item, store);
}

}  // namespace rpg
