#include "game/ui/Item/EquipMake/EquipMakeFrame.h"

namespace rpg {

WindowDesc EquipMakeFrame::describe() {
    return {.path = "Item/EquipMake/EquipMakeFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void EquipMakeFrame::SHOW_Action() {
    recordCall("SHOW_Action");
    showWnd();
}

}  // namespace rpg
