#include "game/ui/Item/ItemBeiBaoFrame.h"

namespace rpg {

WindowDesc ItemBeiBaoFrame::describe() {
    return {.path = "Item/ItemBeiBaoFrame", .group = PRECEDURE_GAME, .mode = LOAD_ALWAYS};
}

void ItemBeiBaoFrame::SHOW_Action(int index) {
    recordCall("SHOW_Action", Value::list({index}));
    showWnd();
}

}  // namespace rpg
