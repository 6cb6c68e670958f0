#include "game/ui/Campaign/CopyCardFrameUnlock.h"

#include "engine/ui/Control.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/ui/Campaign/ArchedDoorFrame.h"
#include "game/ui/Campaign/CopyCardFrame.h"
#include "game/ui/Campaign/DeblockAnimFrame.h"
#include "game/ui/Common/WngMrg.h"

namespace rpg {

bool CopyCardFrame::checkUnLock() {
    if (!unLockBtn) return true;
    const int64_t chapter = unLockBtn->config["chapterId"].toInteger();
    // Swiping and the arrows keep the chapter focused at the show, so only a map opened on the
    // stage's chapter plays it; elsewhere the stage keeps its waiting picture until the map hides.
    if (curChapterId.isNil() || curChapterId.toInteger() != chapter) return false;
    CampaignSystem* campaign = CampaignSystem::getInstance();
    if (campaign->isChapterNonePass(static_cast<int>(chapter))) unLock = 2;
    // From now on the stage counts as shown, also when the sequence is cut short.
    campaign->setShowAnim(unLockBtn->taskId, false);
    if (unLock == 2) {
        if (auto* splash = WngMrg::getInstance()->getWindow<ArchedDoorFrame>(kChapterSplashWindow)) {
            splash->setTitle(unLockBtn->config["chapterIndexName"].toString(),
                             unLockBtn->config["chapterName"].toString());
            splash->showWnd();
        }
    } else {
        startUnLockAnim();
    }
    setIgnoreTouches(true);
    return true;
}

// A splash hidden by anything at all, while the map is shown, ends the splash part.
void CopyCardFrame::onUIHide(const Value& args) {
    BaseWnd* hidden = windowOf(args);
    if (!hidden || hidden->classname() != kChapterSplashWindow || !unLockBtn) return;
    unLock = 1;
    startUnLockAnim();
}

void CopyCardFrame::finishUnLockAnim() {
    if (!unLockBtn) return;
    const int64_t stage = unLockBtn->config["Id"].toInteger();
    // A map pointing at another stage keeps this stage's marker hidden.
    if (ui::Control* viewer = ui::controlOf(Value(unLockBtn->viewer)))
        viewer->setVisible(animCam.isNil() || animCam.toInteger() == stage);
    if (ui::Control* button = ui::controlOf(Value(unLockBtn->button))) {
        button->setImage(unLockBtn->image);
        button->setEnabled(true);
    }
    dropUnLock();
    setIgnoreTouches(false);
}

// The lock goes with the record; its finish steps still under way then do nothing.
void CopyCardFrame::dropUnLock() {
    if (unLockBtn && unLockBtn->anim) Delete(unLockBtn->anim);
    unLockBtn.reset();
    unLock = 0;
}

void CopyCardFrame::startUnLockAnim() {
    if (unLockBtn && unLockBtn->anim) unLockBtn->anim->beginAction(&CopyCardFrame::finishUnLockAnim, this);
}

void CopyCardFrame::setIgnoreTouches(bool on) {
    if (ui::Control* ignore = mElemList["ignoreLabel"]) ignore->setVisible(on);
}

}  // namespace rpg
