/*
 * Adds the window descriptions of the leaderboard hub and of UnderlingInfoFrame to the given
 * fragment.
 */
#include "game/ui/WindowModules.h"

#include "game/ui/Ranklist/MainRankListFrame.h"
#include "game/ui/Ranklist/UnderlingInfoFrame.h"

namespace rpg {

void addRanklistWindows(WindowFragment& f) {
    f.add(MainRankListFrame::description());
    f.add(UnderlingInfoFrame::description());
}

}  // namespace rpg
