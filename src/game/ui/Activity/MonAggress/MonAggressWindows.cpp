/*
 * Adds the descriptions of the five siege windows to the fragment it is given, so a further window
 * of this family needs its own add call here.
 */
#include "game/ui/WindowModules.h"

#include "game/ui/Activity/MonAggress/MonAggressFrame.h"
#include "game/ui/Activity/MonAggress/MonAggressIntroFrame.h"
#include "game/ui/Activity/MonAggress/MonAggressRankFrame.h"
#include "game/ui/Activity/MonAggress/SiegeDialogs.h"

namespace rpg {

void addMonAggressWindows(WindowFragment& f) {
    f.add(MonAggressIntroFrame::description());
    f.add(MonAggressRankFrame::description());
    f.add(MonAggressFrame::description());
    f.add(MonAggressEntrustFrame::description());
    f.add(MonAggressInspireFrame::description());
}

}  // namespace rpg
