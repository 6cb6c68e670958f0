#include "game/ui/Team/TeamPopOptionFrame.h"

namespace rpg {

WindowDesc TeamPopOptionFrame::describe() {
    return {.path = "Team/TeamPopOptionFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void TeamPopOptionFrame::showWithSpaceXY(int type, float x, float y, const Value& id, const std::string& align) {
    recordCall("showWithSpaceXY", Value::list({type, x, y, id, align}));
    windowType = type;
    roleId = id;
    windowAlign = align;
}

}  // namespace rpg
