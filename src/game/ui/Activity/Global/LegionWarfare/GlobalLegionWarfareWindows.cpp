#include "game/ui/WindowModules.h"

#include "game/ui/Activity/Global/LegionWarfare/GlobalLegionFrame.h"
#include "game/ui/Activity/Global/LegionWarfare/GlobalPointListFrame.h"

namespace rpg {

void addGlobalLegionWarfareWindows(WindowFragment& f) {
    f.add(GlobalPointListFrame::description());
    f.add(GlobalLegionFrame::description());
}

}  // namespace rpg
