/*
 * Passes the descriptions of eight windows of the final boss activity to the caller's fragment in
 * a single call; each window class supplies its own description, and the function itself keeps no
 * state and returns nothing.
 */
#include "game/ui/WindowModules.h"

#include "game/ui/Activity/FinalBoss/BossDialogs.h"
#include "game/ui/Activity/FinalBoss/FinalBossBanners.h"
#include "game/ui/Activity/FinalBoss/BossHudFrames.h"
#include "game/ui/Activity/FinalBoss/BossWaiteFrame.h"
#include "game/ui/Activity/FinalBoss/KillRankListFrame.h"

namespace rpg {

void addFinalBossWindows(WindowFragment& f) {
    f.add(KillRankListFrame::description());
    f.add(BossWaiteFrame::description());
    f.add(BossHPFrame::description());
    f.add(BossSKillFrame::description());
    f.add(InspireSkillUpdateFrame::description());
    f.add(BossAutoFightFrame::description());
    f.add(FinalBossLeaveButtonFrame::description());
    f.add(FinalBossTipsFrame::description());
}

}  // namespace rpg
