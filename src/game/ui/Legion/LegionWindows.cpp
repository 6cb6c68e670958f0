#include "game/ui/WindowModules.h"

#include "game/ui/Legion/LegionActivityFrame.h"
#include "game/ui/Legion/LegionFrame.h"
#include "game/ui/Legion/LegionListFrame.h"

namespace rpg {

void addLegionWindows(WindowFragment& f) {
    f.add(LegionListFrame::description());
    f.add(LegionFrame::description());
    f.add(LegionActivityFrame::description());
}

}  // namespace rpg
