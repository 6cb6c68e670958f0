#include "game/ui/Campaign/CopyCardFrame.h"

namespace rpg {

WindowDesc CopyCardFrame::describe() {
    return {.path = "Campaign/CopyCardFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void CopyCardFrame::showCopyCard(const Value& mapId, const Value& chapterId, const Value& animCam) {
    recordCall("showCopyCard", Value::list({mapId, chapterId, animCam}));
    showWnd();
}

}  // namespace rpg
