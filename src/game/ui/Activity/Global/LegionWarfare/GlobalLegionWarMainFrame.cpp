/*
 * Lets the map display refresh only while this window is visible; a call that comes while it is
 * hidden returns before the base class runs.
 */
#include "game/ui/Activity/Global/LegionWarfare/GlobalLegionWarMainFrame.h"

#include "launch/framework/LaunchDefine.h"

namespace rpg {

WindowDesc GlobalLegionWarMainFrame::describe() {
    return {.path = "Activity/Global/LegionWarfare/GlobalLegionWarMainFrame", .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE};
}

void GlobalLegionWarMainFrame::refreshWindow(const Value& args) {
    if (!isVisible()) return;
    LegionWarMapDisplay::refreshWindow(args);
}

}  // namespace rpg
