#include "game/ui/Legion/LegionListFrame.h"

namespace rpg {

WindowDesc LegionListFrame::describe() {
    return {.path = "Legion/LegionListFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void LegionListFrame::setAndShowByType(int windowType, const std::string& path) {
    recordCall("setAndShowByType", Value::list({windowType, path}));
    showWnd();
}

}  // namespace rpg
