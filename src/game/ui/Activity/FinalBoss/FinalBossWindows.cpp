#include "game/ui/WindowModules.h"

#include "game/ui/Activity/FinalBoss/KillRankListFrame.h"

namespace rpg {

void addFinalBossWindows(WindowFragment& f) { f.add(KillRankListFrame::description()); }

}  // namespace rpg
