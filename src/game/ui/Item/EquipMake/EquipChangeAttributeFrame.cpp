#include "game/ui/Item/EquipMake/EquipChangeAttributeFrame.h"

namespace rpg {

WindowDesc EquipChangeAttributeFrame::describe() {
    return {.path = "Item/EquipMake/EquipChangeAttributeFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void EquipChangeAttributeFrame::setWndTypeAndShow(const Value& kind) {
    recordCall("setWndTypeAndShow", Value::list({kind}));
    int64_t k = kind.isNumber() ? kind.toInteger() : Wash;
    wndType = k >= Wash && k <= Promote ? k : Wash;
    showWnd();
}

}  // namespace rpg
