#include "game/ui/Activity/Warfare/WarfareHubs.h"

#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/systems/TimedActivities.h"
#include "game/ui/Activity/ActivityFrame.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"

namespace rpg {

void showTournamentPage() {
    if (auto* host = WngMrg::getInstance()->getWindow<ActivityFrame>("ActivityFrame"))
        host->showFrameWithTitle("WarfareWindow", Localize_cns("WARFARE_TITLE"));
}

void TournamentHubFrame::onLoad() {
    StandInWnd::onLoad();
    explode_ = FrameExplodeAction::New(mRootFrame, originPath());
}

void TournamentHubFrame::onUnLoad() {
    if (explode_) Delete(explode_);
    explode_ = nullptr;
    StandInWnd::onUnLoad();
}

void TournamentHubFrame::onShow() {
    StandInWnd::onShow();
    if (hearsStages()) {
        RegisterEvent(EventDefine::WARFARE_STAGE_UPDATE, &TournamentHubFrame::onStageUpdate, this);
        RegisterEvent(EventDefine::WARFARE_APPLYLIST_REC, &TournamentHubFrame::onApplyList, this);
    }
    if (explode_) explode_->showAction();
}

void TournamentHubFrame::onHide() {
    UnRegisterEvent(EventDefine::WARFARE_STAGE_UPDATE, &TournamentHubFrame::onStageUpdate, this);
    UnRegisterEvent(EventDefine::WARFARE_APPLYLIST_REC, &TournamentHubFrame::onApplyList, this);
    if (explode_) explode_->stop();
    StandInWnd::onHide();
}

void TournamentHubFrame::onClickClose(const Value&) {
    recordCall("return");
    hideWnd();
    onReturn();
}

void TournamentHubFrame::onStageUpdate(const Value&) { recordCall("stage"); }
void TournamentHubFrame::onApplyList(const Value&) { recordCall("applyList"); }

WindowDesc WarfareFrame::describe() {
    return {.path = "Activity/Warfare/WarfareFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void WarfareFrame::onReturn() { StopActivity(ActivityDefine::Warfare); }

WindowDesc WarfareTeamFrame::describe() {
    return {.path = "Activity/Warfare/WarfareTeamFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void WarfareTeamFrame::onReturn() {
    showTournamentPage();
    StopActivity(ActivityDefine::TeamWarfare);
}

}  // namespace rpg
