/*
 * Gathers the window descriptions of the legion warfare screens in one fragment, so that the
 * module that owns the fragment knows these windows without naming their classes.
 */
#include "game/ui/WindowModules.h"

#include "game/ui/Activity/LegionWarfare/ChampionModel_ResultFrame.h"
#include "game/ui/Activity/LegionWarfare/LegionWarfareMainFrame.h"
#include "game/ui/Activity/LegionWarfare/LegionWarfareMenuFrame.h"
#include "game/ui/Activity/LegionWarfare/LegionWarfareScoreFrame.h"
#include "game/ui/Activity/LegionWarfare/LegionWarfareStartFrame.h"
#include "game/ui/Activity/LegionWarfare/OutModelFrames.h"

namespace rpg {

// Each description comes from a static call, so no window object has to exist here.
void addLegionWarfareWindows(WindowFragment& f) {
    f.add(LegionWarfareScoreFrame::description());
    f.add(LegionWarfareMainFrame::description());
    f.add(LegionWarfareMenuFrame::description());
    f.add(LegionWarfareStartFrame::description());
    f.add(ChampionModel_ResultFrame::description());
    f.add(LegionWarfareChampionFrame::description());
    f.add(OutModel_LegionRankFrame::description());
    f.add(OutModel_LegionScroeFrame::description());
}

}  // namespace rpg
