/*
 * Adds the descriptions of the four camp war windows to the fragment passed in, so a new window of
 * this group needs its own line here.
 */
#include "game/ui/WindowModules.h"

#include "game/ui/Activity/CampWar/CampWarExchangeFrame.h"
#include "game/ui/Activity/CampWar/CampWarFrame.h"
#include "game/ui/Activity/CampWar/CampWarHistoryFrame.h"
#include "game/ui/Activity/CampWar/CampWarInspireFrame.h"

namespace rpg {

void addCampWarWindows(WindowFragment& f) {
    f.add(CampWarExchangeFrame::description());
    f.add(CampWarFrame::description());
    f.add(CampWarInspireFrame::description());
    f.add(CampWarHistoryFrame::description());
}

}  // namespace rpg
