#include "game/ui/Campaign/CopyCardFrame.h"

#include "game/ui/Common/WngMrg.h"
#include "game/ui/Item/FunTipsFrame.h"

namespace rpg {

WindowDesc CopyCardFrame::describe() {
    return {.path = "Campaign/CopyCardFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void CopyCardFrame::showCopyCard(const Value& mapId, const Value& chapterId, const Value& animCam) {
    recordCall("showCopyCard", Value::list({mapId, chapterId, animCam}));
    showWnd();
}

void CopyCardFrame::onClickClose(const Value& args) {
    if (auto* guide = WngMrg::getInstance()->getWindow<FunTipsFrame>("FunTipsFrame")) guide->setIsOpenCopyCard(false);
    StandInWnd::onClickClose(args);
}

}  // namespace rpg
