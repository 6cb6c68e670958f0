/*
 * Hands the window registry the descriptions of fifteen warfare windows, each taken from the
 * static description() of its class. Solo windows and their team counterparts are separate
 * entries, while the replay and final ranking windows go in once, since each covers both tabs
 * itself.
 */
#include "game/ui/WindowModules.h"

#include "game/ui/Activity/Warfare/WarfareAccounts.h"
#include "game/ui/Activity/Warfare/WarfareHouses.h"
#include "game/ui/Activity/Warfare/WarfareHubs.h"
#include "game/ui/Activity/Warfare/WarfareLists.h"
#include "game/ui/Activity/Warfare/WarfareOpenFrame.h"
#include "game/ui/Activity/Warfare/WarfarePointShops.h"
#include "game/ui/Activity/Warfare/WarfareRecords.h"

namespace rpg {

// Only local windows are added: GlobalWarfareRankFrame and GlobalWarfareVideoFrame have
// descriptions too but are not in this fragment.
void addWarfareWindows(WindowFragment& f) {
    f.add(WarfareFrame::description());
    f.add(WarfareTeamFrame::description());
    f.add(WarfarePreVideoFrame::description());
    f.add(WarfarePreRankFrame::description());
    f.add(WarfareExchangeFrame::description());
    f.add(WarfareTeamExchangeFrame::description());
    f.add(WarfareOpenFrame::description());
    f.add(WarfareHouseFrame::description());
    f.add(WarfareTeamHouseFrame::description());
    f.add(WarfareBetFrame::description());
    f.add(WarfareTeamBetFrame::description());
    f.add(WarfareRegRankFrame::description());
    f.add(WarfareTeamRegRankFrame::description());
    f.add(WarfareAccountFrame::description());
    f.add(WarfareTeamAccountFrame::description());
}

}  // namespace rpg
