#include "game/ui/Activity/BrokenHistory/BrokenHistroyFrame.h"

#include "game/ui/Common/WngMrg.h"

namespace rpg {

WindowDesc BrokenHistroyFrame::describe() {
    return {.path = "Activity/BrokenHistory/BrokenHistroyFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void BrokenHistroyFrame::SetNeedPopShow() {
    recordCall("SetNeedPopShow");
    needPopShow = true;
}

void BrokenHistroyFrame::onClickClose(const Value& args) {
    StandInWnd::onClickClose(args);
    if (!needPopShow) return;
    needPopShow = false;
    PopUIShow(this);
}

}  // namespace rpg
