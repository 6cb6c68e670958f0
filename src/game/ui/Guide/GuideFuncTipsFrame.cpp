#include "game/ui/Guide/GuideFuncTipsFrame.h"

namespace rpg {

void GuideFuncTipsFrame::showFuncTips(const Value& funcIndex, const Value& isNextFunc, const EventHandler&, Object*) {
    recordCall("showFuncTips", Value::list({funcIndex, isNextFunc}));
    showWnd();
}

void loadGuideFuncTipsFrameModule() { defineStandIn<GuideFuncTipsFrame>("Guide/GuideFuncTipsFrame"); }

}  // namespace rpg
