/*
 * Adds the descriptions of the abso zone's four windows to the fragment it is given; a window left
 * out here is not added by this function.
 */
#include "game/ui/Activity/AbsoZone/AbsoZoneFrame.h"
#include "game/ui/Activity/AbsoZone/AbsoZoneHouseFrame.h"
#include "game/ui/Activity/AbsoZone/AbsoZonePassFrame.h"
#include "game/ui/Activity/AbsoZone/AbsoZonePrizeFrame.h"
#include "game/ui/WindowModules.h"

namespace rpg {

void addAbsoZoneWindows(WindowFragment& f) {
    f.add(AbsoZoneFrame::description());
    f.add(AbsoZoneHouseFrame::description());
    f.add(AbsoZonePassFrame::description());
    f.add(AbsoZonePrizeFrame::description());
}

}  // namespace rpg
