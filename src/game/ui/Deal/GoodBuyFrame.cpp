#include "game/ui/Deal/GoodBuyFrame.h"

namespace rpg {

void GoodBuyFrame::shortcut(const Value& entry) {
    recordCall("shortcut", Value::list({entry}));
    hideWnd();
}

void loadGoodBuyFrameModule() { defineStandIn<GoodBuyFrame>("Deal/GoodBuyFrame"); }

}  // namespace rpg
