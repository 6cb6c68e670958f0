#include "game/ui/WindowModules.h"

#include "game/ui/Activity/BrokenHistory/BrokenHistroyFrame.h"
#include "game/ui/Activity/BrokenHistory/BrokenHistroyMenuFrame.h"

namespace rpg {

void addBrokenHistoryWindows(WindowFragment& f) {
    f.add(BrokenHistroyFrame::description());
    f.add(BrokenHistroyMenuFrame::description());
}

}  // namespace rpg
