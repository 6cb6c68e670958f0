#include "game/ui/Activity/SkyTower/SkyTowerGetEnterKeyFrame.h"

#include "engine/ui/Control.h"
#include "launch/framework/Timer.h"

namespace rpg {

WindowDesc SkyTowerGetEnterKeyFrame::describe() {
    return {.path = "Activity/SkyTower/SkyTowerGetEnterKeyFrame", .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE};
}

void SkyTowerGetEnterKeyFrame::onShow() {
    StandInWnd::onShow();
    mRootFrame->setModal(true);
    SetDoModelAutoClose(true);
    stopCloseTimer();
    closeTimer_ = Timer::getInstance()->setTimer(&SkyTowerGetEnterKeyFrame::onShowTimeOver, this, kShowMs);
}

void SkyTowerGetEnterKeyFrame::onHide() {
    stopCloseTimer();
    if (mRootFrame) mRootFrame->setModal(false);
    StandInWnd::onHide();
}

void SkyTowerGetEnterKeyFrame::setShowInfo(const std::string& keyTitle, const std::string& keyImage,
                                           const std::string& keyItemName) {
    recordCall("setShowInfo", Value::list({keyTitle, keyImage, keyItemName}));
    title = keyTitle;
    image = keyImage;
    itemName = keyItemName;
    showWnd();
}

void SkyTowerGetEnterKeyFrame::onShowTimeOver(double) { hideWnd(); }

void SkyTowerGetEnterKeyFrame::stopCloseTimer() {
    if (closeTimer_ && Timer::getInstance()->isRunning(closeTimer_)) Timer::getInstance()->killTimer(closeTimer_);
    closeTimer_ = 0;
}

}  // namespace rpg
