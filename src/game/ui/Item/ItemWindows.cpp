#include "game/ui/WindowModules.h"

#include "game/ui/Item/ItemBeiBaoFrame.h"

namespace rpg {

void addItemWindows(WindowFragment& f) {
    f.add(ItemBeiBaoFrame::description());
}

}  // namespace rpg
