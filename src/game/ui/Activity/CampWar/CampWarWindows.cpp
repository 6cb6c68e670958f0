#include "game/ui/WindowModules.h"

#include "game/ui/Activity/CampWar/CampWarExchangeFrame.h"

namespace rpg {

void addCampWarWindows(WindowFragment& f) { f.add(CampWarExchangeFrame::description()); }

}  // namespace rpg
