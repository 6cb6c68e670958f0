/*
 * Supplies the shared appraise tab with this page's names and text keys; look() returns a static
 * object, so the reference stays valid.
 */
#include "game/ui/Activity/Welfare/FBAppraiseWindow.h"

namespace rpg {

WindowDesc FBAppraiseWindow::describe() {
    return {.path = "Activity/Welfare/FBAppraiseWindow", .group = NO_ENTRY};
}

const AppraiseLook& FBAppraiseWindow::look() const {
    static const AppraiseLook l{"FBAppraiseWnd", "FanScore", "FB_APPRAISE_CONTENT", "FB_APPRAISE_CONTENT1", "FB_APPRAISE_CONTENT2", false};
    return l;
}

}  // namespace rpg
