#include "game/ui/WindowModules.h"

#include "game/ui/Activity/FinalBoss/BossWaiteFrame.h"
#include "game/ui/Activity/FinalBoss/KillRankListFrame.h"

namespace rpg {

void addFinalBossWindows(WindowFragment& f) {
    f.add(KillRankListFrame::description());
    f.add(BossWaiteFrame::description());
}

}  // namespace rpg
