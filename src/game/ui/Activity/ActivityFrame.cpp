#include "game/ui/Activity/ActivityFrame.h"

namespace rpg {

void ActivityFrame::showFrameWithTitle(const std::string& index, const std::string& banner, bool notAutoShow) {
    recordCall("showFrameWithTitle", Value::list({index, banner, notAutoShow}));
    wndIndex = index;
    title = banner;
    if (!notAutoShow) showWnd();
}

void loadActivityFrameModule() { defineStandIn<ActivityFrame>("Activity/ActivityFrame"); }

}  // namespace rpg
