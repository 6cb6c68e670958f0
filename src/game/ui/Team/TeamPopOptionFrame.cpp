#include "game/ui/Team/TeamPopOptionFrame.h"

namespace rpg {

void TeamPopOptionFrame::showWithSpaceXY(int type, float x, float y, const Value& id, const std::string& align) {
    recordCall("showWithSpaceXY", Value::list({type, x, y, id, align}));
    windowType = type;
    roleId = id;
    windowAlign = align;
}

void loadTeamPopOptionFrameModule() { defineStandIn<TeamPopOptionFrame>("Team/TeamPopOptionFrame"); }

}  // namespace rpg
