#include "game/ui/Legion/LegionListFrame.h"

namespace rpg {

void LegionListFrame::setAndShowByType(int windowType, const std::string& path) {
    recordCall("setAndShowByType", Value::list({windowType, path}));
    showWnd();
}

void loadLegionListFrameModule() { defineStandIn<LegionListFrame>("Legion/LegionListFrame"); }

}  // namespace rpg
