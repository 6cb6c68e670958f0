#include "game/ui/Activity/BrokenHistory/BrokenHistroyFrame.h"

#include "game/ui/Common/WngMrg.h"

namespace rpg {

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

void loadBrokenHistroyFrameModule() { defineStandIn<BrokenHistroyFrame>("Activity/BrokenHistory/BrokenHistroyFrame"); }

}  // namespace rpg
