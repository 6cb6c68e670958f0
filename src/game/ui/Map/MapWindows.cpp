/*
 * Adds the descriptions of the two map windows to the fragment it is given.
 */
#include "game/ui/WindowModules.h"

#include "game/ui/Map/MapNameTipsFrame.h"
#include "game/ui/Map/WorldMapFrame.h"

namespace rpg {

void addMapWindows(WindowFragment& f) {
    f.add(WorldMapFrame::description());
    f.add(MapNameTipsFrame::description());
}

}  // namespace rpg
