/*
 * Ties the shared field banner and leave button to the world boss: one supplies the announcement,
 * the other stops the activity after a confirmation.
 */
#include "game/ui/Activity/FinalBoss/FinalBossBanners.h"

#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/TimedActivities.h"

namespace rpg {

WindowDesc FinalBossTipsFrame::describe() {
    return {.path = "Activity/FinalBoss/FinalBossTipsFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

Value FinalBossTipsFrame::tipsContent() const {
    auto* boss = GetActivityAs<FinalBossActivity>(ActivityDefine::FinalBoss);
    // Nil when the activity is missing.
    return boss ? boss->getTipsContent() : Value();
}

WindowDesc FinalBossLeaveButtonFrame::describe() {
    return leaveDesc("Activity/FinalBoss/FinalBossLeaveButtonFrame", &FinalBossLeaveButtonFrame::onClickLeave);
}

void FinalBossLeaveButtonFrame::onClickLeave(const Value&) {
    // Passing this window as the target brings the answer to DialogCallBack; nothing is stopped
    // before then.
    MsgSystem::getInstance()->ConfirmDialog(Localize_cns("FINAL_BOSS_GUANBIQUEDING"), this);
}

void FinalBossLeaveButtonFrame::DialogCallBack(bool result, const Value&) {
    // A refusal changes nothing.
    if (result) StopActivity(ActivityDefine::FinalBoss);
}

}  // namespace rpg
