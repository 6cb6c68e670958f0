/*
 * Gives four relic windows that consist of a description and, for some, an entry call. These calls
 * hand their arguments to recordCall under the method's own name. The two that open a window do so
 * before showWnd, so the call is recorded before the window shows; setting the show action opens
 * nothing.
 */
#include "game/ui/Activity/Relic/RelicStandIns.h"

#include "engine/ui/Control.h"
#include "game/logic/Defines.h"

namespace rpg {

WindowDesc RelicTeamFightFrame::describe() {
    return {.path = "Activity/Relic/RelicTeamFightFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void RelicTeamFightFrame::setRelicInfoAndShow(const Value& record) {
    record_ = record;
    recordCall("setRelicInfoAndShow", Value::list({record}));
    showWnd();
}

WindowDesc PlayerDefenseQueueFrame::describe() {
    return {.path = "Activity/Relic/PlayerDefenseQueueFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void PlayerDefenseQueueFrame::setQueueInfoAndShow(const std::vector<int64_t>& queue, int64_t force) {
    Value list = Value::table();
    for (int64_t e : queue) list.push(Value(e));
    recordCall("setQueueInfoAndShow", Value::list({list, Value(force)}));
    showWnd();
}

WindowDesc RelicGetMaxRankFrame::describe() {
    return {.path = "Activity/Relic/RelicGetMaxRankFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void RelicGetMaxRankFrame::setShowAction(ui::Control* origin) {
    // A null origin is recorded as an empty name, so the call is still noted.
    recordCall("setShowAction", Value::list({Value(origin ? origin->name() : std::string())}));
}

WindowDesc RelicDefendListFrame::describe() {
    return {.path = "Activity/Relic/RelicDefendListFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

}  // namespace rpg
