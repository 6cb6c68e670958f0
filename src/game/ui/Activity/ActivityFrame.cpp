#include "game/ui/Activity/ActivityFrame.h"

namespace rpg {

WindowDesc ActivityFrame::describe() {
    return {.path = "Activity/ActivityFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void ActivityFrame::showFrameWithTitle(const std::string& index, const std::string& banner, bool notAutoShow) {
    recordCall("showFrameWithTitle", Value::list({index, banner, notAutoShow}));
    wndIndex = index;
    title = banner;
    if (!notAutoShow) showWnd();
}

}  // namespace rpg
