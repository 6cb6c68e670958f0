#include "game/ui/Activity/Global/Warfare/GlobalWarfareFrame.h"

#include "game/logic/kit/Actions.h"
#include "game/ui/Activity/Warfare/WarfareHubs.h"

namespace rpg {

WindowDesc GlobalWarfareFrame::describe() {
    return {.path = "Activity/Global/Warfare/GlobalWarfareFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void GlobalWarfareFrame::onLoad() {
    StandInWnd::onLoad();
    explode_ = FrameExplodeAction::New(mRootFrame, std::string("ActivityFrame/warfareWnd/global_mode"));
}

void GlobalWarfareFrame::onUnLoad() {
    if (explode_) Delete(explode_);
    explode_ = nullptr;
    StandInWnd::onUnLoad();
}

void GlobalWarfareFrame::onShow() {
    StandInWnd::onShow();
    if (explode_) explode_->showAction();
}

void GlobalWarfareFrame::onHide() {
    if (explode_) explode_->stop();
    StandInWnd::onHide();
}

void GlobalWarfareFrame::onClickClose(const Value&) {
    recordCall("return");
    hideWnd();
    showTournamentPage();
}

}  // namespace rpg
