#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the trading-post buy page, recording the calls it gets until the window itself is built. It
// knows no item type yet, so every item hides it.
class GoodBuyFrame : public StandInWnd {
    RPG_WINDOW(GoodBuyFrame)
public:
    // Opens the buy page selling items of the entry's type; an item of no such type hides the
    // window. The caller loads and shows the window first.
    void shortcut(const Value& entry);
};

}  // namespace rpg
