#include "game/ui/Campaign/CopyCardFrame.h"

namespace rpg {

void CopyCardFrame::showCopyCard(const Value& mapId, const Value& chapterId, const Value& animCam) {
    recordCall("showCopyCard", Value::list({mapId, chapterId, animCam}));
    showWnd();
}

WindowDesc CopyCardFrame::describe() {
    return {.path = "Campaign/CopyCardFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

}  // namespace rpg
