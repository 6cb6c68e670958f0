/*
 * Adds the description of each trading window to the fragment it is given; a further window of
 * this group needs its include and its own add call here.
 */
#include "game/ui/WindowModules.h"

#include "game/ui/Deal/BlackMarketFrame.h"
#include "game/ui/Deal/ComboBoxFrame.h"
#include "game/ui/Deal/DealFrame.h"
#include "game/ui/Deal/DealItemFrame.h"
#include "game/ui/Deal/GoodBuyFrame.h"
#include "game/ui/Deal/GoodSellFrame.h"

namespace rpg {

void addDealWindows(WindowFragment& f) {
    f.add(DealFrame::description());
    f.add(GoodBuyFrame::description());
    f.add(DealItemFrame::description());
    f.add(GoodSellFrame::description());
    f.add(BlackMarketFrame::description());
    f.add(ComboBoxFrame::description());
}

}  // namespace rpg
