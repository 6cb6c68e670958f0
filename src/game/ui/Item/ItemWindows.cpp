/*
 * Collects the window descriptions of the four item windows in one fragment, so that its caller
 * adds them with a single call.
 */
#include "game/ui/WindowModules.h"

#include "game/ui/Item/FunTipsFrame.h"
#include "game/ui/Item/ItemBeiBaoFrame.h"
#include "game/ui/Item/ItemHintFrame/ItemHintFrame.h"
#include "game/ui/Item/NpcItemDealFrame.h"

namespace rpg {

void addItemWindows(WindowFragment& f) {
    f.add(ItemBeiBaoFrame::description());
    f.add(FunTipsFrame::description());
    f.add(ItemHintFrame::description());
    f.add(NpcItemDealFrame::description());
}

}  // namespace rpg
