#include "game/ui/WindowModules.h"

#include "game/ui/Ranklist/MainRankListFrame.h"

namespace rpg {

void addRanklistWindows(WindowFragment& f) {
    f.add(MainRankListFrame::description());
}

}  // namespace rpg
