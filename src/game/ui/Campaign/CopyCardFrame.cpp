#include "game/ui/Campaign/CopyCardFrame.h"

namespace rpg {

void CopyCardFrame::showCopyCard(const Value& mapId, const Value& chapterId, const Value& animCam) {
    recordCall("showCopyCard", Value::list({mapId, chapterId, animCam}));
    showWnd();
}

void loadCopyCardFrameModule() { defineStandIn<CopyCardFrame>("Campaign/CopyCardFrame"); }

}  // namespace rpg
