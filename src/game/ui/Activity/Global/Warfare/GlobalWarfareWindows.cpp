#include "game/ui/WindowModules.h"

#include "game/ui/Activity/Global/Warfare/GlobalWarfareExchangeFrame.h"
#include "game/ui/Activity/Global/Warfare/GlobalWarfareFrame.h"
#include "game/ui/Activity/Global/Warfare/GlobalWarfareRegRankFrame.h"

namespace rpg {

void addGlobalWarfareWindows(WindowFragment& f) {
    f.add(GlobalWarfareFrame::description());
    f.add(GlobalWarfareRegRankFrame::description());
    f.add(GlobalWarfareExchangeFrame::description());
}

}  // namespace rpg
