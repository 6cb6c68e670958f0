#include "game/ui/Team/SacrificeFrame.h"

#include "game/logic/kit/Actions.h"

namespace rpg {

WindowDesc SacrificeFrame::describe() {
    return {.path = "Team/SacrificeFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void SacrificeFrame::onLoad() {
    StandInWnd::onLoad();
    explode_ = FrameExplodeAction::New(mRootFrame, "SpaceTimeFrame/topWnd/teamSkill", Value(), {}, &BaseWnd::popShowWnd,
                                       this);
}

void SacrificeFrame::onUnLoad() {
    if (explode_) Delete(explode_);
    explode_ = nullptr;
    StandInWnd::onUnLoad();
}

void SacrificeFrame::onShow() {
    StandInWnd::onShow();
    if (explode_) explode_->showAction();
}

void SacrificeFrame::onHide() {
    if (explode_) explode_->stop();
    StandInWnd::onHide();
}

void SacrificeFrame::onClickClose(const Value&) {
    recordCall("onClickClose");
    if (explode_) explode_->hideAction();
    else popShowWnd();
}

}  // namespace rpg
