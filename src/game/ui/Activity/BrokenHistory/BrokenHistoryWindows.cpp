#include "game/ui/WindowModules.h"

#include "game/ui/Activity/BrokenHistory/BrokenHistroyFrame.h"
#include "game/ui/Activity/BrokenHistory/BrokenHistroyMenuFrame.h"
#include "game/ui/Activity/BrokenHistory/PlayerListFrame.h"

namespace rpg {

void addBrokenHistoryWindows(WindowFragment& f) {
    f.add(BrokenHistroyFrame::description());
    f.add(BrokenHistroyMenuFrame::description());
    f.add(PlayerListFrame::description());
}

}  // namespace rpg
