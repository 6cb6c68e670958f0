#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the trading post's sell window, recording the calls it gets until the window itself is
// built. It knows no trading-post list yet, so it never opens a sell dialog.
class GoodSellFrame : public StandInWnd {
    RPG_WINDOW(GoodSellFrame)
public:
    // Turns to the page of the entry's kind (hero souls 3, materials 2, goods 4, pet materials 5, any
    // other kind 1) and remembers the player's item `UId`, whose sell dialog opens once the page's
    // list arrives. The caller loads and shows the window first.
    void ShortCut(const Value& Id, const Value& UId);
    // The page of an entry's kind, as above (1 for an entry without a template).
    static int pageOfEntry(const Value& entry);

    int page = 1;
    Value sellUId;
};

}  // namespace rpg
