#include "game/ui/Item/ItemBeiBaoFrame.h"

namespace rpg {

void ItemBeiBaoFrame::SHOW_Action(int index) {
    recordCall("SHOW_Action", Value::list({index}));
    showWnd();
}

void loadItemBeiBaoFrameModule() { defineStandIn<ItemBeiBaoFrame>("Item/ItemBeiBaoFrame"); }

}  // namespace rpg
