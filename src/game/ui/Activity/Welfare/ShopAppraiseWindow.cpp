/*
 * Feeds one fixed look record to AppraiseTab, the base class that this page otherwise leaves
 * unchanged.
 */
#include "game/ui/Activity/Welfare/ShopAppraiseWindow.h"

namespace rpg {

WindowDesc ShopAppraiseWindow::describe() {
    return {.path = "Activity/Welfare/ShopAppraiseWindow", .group = NO_ENTRY};
}

const AppraiseLook& ShopAppraiseWindow::look() const {
    // Static, because the caller receives a reference that must outlive the call.
    static const AppraiseLook l{"ShopAppraiseWnd", "shopScore", "LABEL_SHANGCHENGPINGJIA", "PINGFENJIANGLI", "QIANWANGPINGJIA", true};
    return l;
}

}  // namespace rpg
