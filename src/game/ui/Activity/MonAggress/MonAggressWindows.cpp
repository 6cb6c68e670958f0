#include "game/ui/WindowModules.h"

#include "game/ui/Activity/MonAggress/MonAggressIntroFrame.h"
#include "game/ui/Activity/MonAggress/MonAggressRankFrame.h"

namespace rpg {

void addMonAggressWindows(WindowFragment& f) {
    f.add(MonAggressIntroFrame::description());
    f.add(MonAggressRankFrame::description());
}

}  // namespace rpg
