#include "game/ui/WindowModules.h"

#include "game/ui/Activity/LegionWarfare/LegionWarfareScoreFrame.h"

namespace rpg {

void addLegionWarfareWindows(WindowFragment& f) { f.add(LegionWarfareScoreFrame::description()); }

}  // namespace rpg
