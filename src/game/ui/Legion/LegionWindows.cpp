/*
 * Gathers the window descriptions of the legion family into one WindowFragment, so that a caller
 * needs a single call for the whole group. Each class supplies its own static description, and
 * nothing is created or shown here.
 */
#include "game/ui/WindowModules.h"

#include "game/ui/Legion/BuffExplainFrame.h"
#include "game/ui/Legion/LegionAllocationFrames.h"
#include "game/ui/Legion/LegionAppointFrame.h"
#include "game/ui/Legion/LegionActivityBars.h"
#include "game/ui/Legion/LegionActivityFrame.h"
#include "game/ui/Legion/LegionActivityTipsFrame.h"
#include "game/ui/Legion/LegionFrame.h"
#include "game/ui/Legion/LegionListFrame.h"
#include "game/ui/Legion/LegionTipsFrame.h"
#include "game/ui/Legion/LegionServerRankFrame.h"
#include "game/ui/Legion/MakeLegionFrame.h"

namespace rpg {

// A further legion window needs both its include above and an add line in this list. Pages of the
// hub, such as LegionWarehouseWindow, derive from LegionPage and are not added here.
void addLegionWindows(WindowFragment& f) {
    f.add(LegionListFrame::description());
    f.add(LegionFrame::description());
    f.add(LegionActivityFrame::description());
    f.add(LegionTipsFrame::description());
    f.add(MakeLegionFrame::description());
    f.add(LegionIconFrame::description());
    f.add(BuffExplainFrame::description());
    f.add(LegionAppointFrame::description());
    f.add(LegionAppiontDetailFrame::description());
    f.add(LegionAllocationMemberFrame::description());
    f.add(LegionAllotRecordFrame::description());
    f.add(LegionBuyRecordFrame::description());
    f.add(LegionActivityTipsFrame::description());
    f.add(LegionActivityOpenPowerTipsFrame::description());
    f.add(LegionServerRankFrame::description());
    f.add(LegionActivityBossTipsFrame::description());
    f.add(LegionActivityMenuFrame::description());
    f.add(LegionDieTipsFrame::description());
}

}  // namespace rpg
