/*
 * Adds six window descriptions to the fragment that the caller passes in, each obtained through
 * the window class's static description(). The function keeps no state of its own; it only fills
 * the fragment.
 */
#include "game/ui/WindowModules.h"

#include "game/ui/Activity/Global/Warfare/GlobalWarfareExchangeFrame.h"
#include "game/ui/Activity/Global/Warfare/GlobalWarfareFrame.h"
#include "game/ui/Activity/Global/Warfare/GlobalWarfareHouseFrame.h"
#include "game/ui/Activity/Global/Warfare/GlobalWarfareRegRankFrame.h"
#include "game/ui/Activity/Warfare/WarfareRecords.h"

namespace rpg {

void addGlobalWarfareWindows(WindowFragment& f) {
    f.add(GlobalWarfareFrame::description());
    f.add(GlobalWarfareRegRankFrame::description());
    f.add(GlobalWarfareExchangeFrame::description());
    f.add(GlobalWarfareHouseFrame::description());
    f.add(GlobalWarfareRankFrame::description());
    f.add(GlobalWarfareVideoFrame::description());
}

}  // namespace rpg
