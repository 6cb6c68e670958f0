#include "game/ui/WindowModules.h"

#include "game/ui/Activity/BrokenHistory/BrokenHistroyFrame.h"

namespace rpg {

void addBrokenHistoryWindows(WindowFragment& f) {
    f.add(BrokenHistroyFrame::description());
}

}  // namespace rpg
