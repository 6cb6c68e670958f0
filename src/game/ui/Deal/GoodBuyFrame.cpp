#include "game/ui/Deal/GoodBuyFrame.h"

namespace rpg {

WindowDesc GoodBuyFrame::describe() {
    return {.path = "Deal/GoodBuyFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void GoodBuyFrame::shortcut(const Value& entry) {
    recordCall("shortcut", Value::list({entry}));
    hideWnd();
}

}  // namespace rpg
