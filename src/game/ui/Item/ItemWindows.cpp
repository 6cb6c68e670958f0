#include "game/ui/WindowModules.h"

#include "game/ui/Item/FunTipsFrame.h"
#include "game/ui/Item/ItemBeiBaoFrame.h"

namespace rpg {

void addItemWindows(WindowFragment& f) {
    f.add(ItemBeiBaoFrame::description());
    f.add(FunTipsFrame::description());
}

}  // namespace rpg
