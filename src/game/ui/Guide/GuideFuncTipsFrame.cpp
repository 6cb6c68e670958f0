#include "game/ui/Guide/GuideFuncTipsFrame.h"

namespace rpg {

WindowDesc GuideFuncTipsFrame::describe() {
    return {.path = "Guide/GuideFuncTipsFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void GuideFuncTipsFrame::showFuncTips(const Value& funcIndex, const Value& isNextFunc, const EventHandler&, Object*) {
    recordCall("showFuncTips", Value::list({funcIndex, isNextFunc}));
    showWnd();
}

}  // namespace rpg
