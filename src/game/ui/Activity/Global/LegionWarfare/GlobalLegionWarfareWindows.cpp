/*
 * Registers the windows of the cross-server legion war by adding each class's description to the
 * fragment the caller passes in. A further window of this group needs its header included above
 * and its own add call below; nothing here creates a window, it only hands over descriptions.
 */
#include "game/ui/WindowModules.h"

#include "game/ui/Activity/Global/LegionWarfare/GlobalLegionAccountFrame.h"
#include "game/ui/Activity/Global/LegionWarfare/GlobalLegionFrame.h"
#include "game/ui/Activity/Global/LegionWarfare/GlobalLegionProFrame.h"
#include "game/ui/Activity/Global/LegionWarfare/GlobalLegionWarScoreFrame.h"
#include "game/ui/Activity/Global/LegionWarfare/GlobalPointListFrame.h"
#include "game/ui/Activity/Global/LegionWarfare/GlobalLegionWarMainFrame.h"
#include "game/ui/Activity/Global/LegionWarfare/GlobalLegionWarStartFrame.h"

namespace rpg {

void addGlobalLegionWarfareWindows(WindowFragment& f) {
    f.add(GlobalPointListFrame::description());
    f.add(GlobalLegionFrame::description());
    f.add(GlobalLegionWarMainFrame::description());
    f.add(GlobalLegionWarStartFrame::description());
    f.add(GlobalLegionProFrame::description());
    f.add(GlobalLegionWarScoreFrame::description());
    f.add(GlobalLegionAccountFrame::description());
}

}  // namespace rpg
