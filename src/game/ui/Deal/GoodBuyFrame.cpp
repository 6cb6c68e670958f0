#include "game/ui/Deal/GoodBuyFrame.h"

namespace rpg {

void GoodBuyFrame::shortcut(const Value& entry) {
    recordCall("shortcut", Value::list({entry}));
    hideWnd();
}

WindowDesc GoodBuyFrame::describe() {
    return {.path = "Deal/GoodBuyFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

}  // namespace rpg
