#include "game/ui/WindowModules.h"

#include "game/ui/Activity/Warfare/WarfareHubs.h"
#include "game/ui/Activity/Warfare/WarfarePointShops.h"
#include "game/ui/Activity/Warfare/WarfareRecords.h"

namespace rpg {

void addWarfareWindows(WindowFragment& f) {
    f.add(WarfareFrame::description());
    f.add(WarfareTeamFrame::description());
    f.add(WarfarePreVideoFrame::description());
    f.add(WarfarePreRankFrame::description());
    f.add(WarfareExchangeFrame::description());
    f.add(WarfareTeamExchangeFrame::description());
}

}  // namespace rpg
