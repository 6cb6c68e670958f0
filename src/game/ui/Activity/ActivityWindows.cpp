/*
 * Adds the descriptions of the activity host and the ordinary activity window to the given
 * fragment.
 */
#include "game/ui/WindowModules.h"

#include "game/ui/Activity/ActivityFrame.h"
#include "game/ui/Activity/OrdinaryActivityFrame.h"

namespace rpg {

void addActivityWindows(WindowFragment& f) {
    f.add(ActivityFrame::description());
    f.add(OrdinaryActivityFrame::description());
}

}  // namespace rpg
