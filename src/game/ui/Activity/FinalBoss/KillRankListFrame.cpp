#include "game/ui/Activity/FinalBoss/KillRankListFrame.h"

#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"

namespace rpg {

WindowDesc KillRankListFrame::describe() {
    return {.path = "Activity/FinalBoss/KillRankListFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void KillRankListFrame::onShow() {
    StandInWnd::onShow();
    SendGameMessage(GetMessage(opCodes::C2G_WORLDBOSS_DAMAGE_RANK));
}

}  // namespace rpg
