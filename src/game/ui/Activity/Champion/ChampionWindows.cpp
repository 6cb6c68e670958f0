#include "game/ui/WindowModules.h"

#include "game/ui/Activity/Champion/ChampionFrame.h"
#include "game/ui/Activity/Champion/ChampionStoreFrame.h"

namespace rpg {

void addChampionWindows(WindowFragment& f) {
    f.add(ChampionFrame::description());
    f.add(ChampionStoreFrame::description());
}

}  // namespace rpg
