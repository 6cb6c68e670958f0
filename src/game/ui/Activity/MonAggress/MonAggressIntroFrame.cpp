#include "game/ui/Activity/MonAggress/MonAggressIntroFrame.h"

#include "core/Format.h"
#include "game/logic/DataTables.h"
#include "launch/framework/Log.h"

namespace rpg {

WindowDesc MonAggressIntroFrame::describe() {
    return {.path = "Activity/MonAggress/MonAggressIntroFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void MonAggressIntroFrame::showWithBOssEntry(int64_t id) {
    recordCall("showWithBOssEntry", Value::list({id}));
    bossId = id;
    const Value row = GetDataRow("MonAggressBoss", id);
    if (row.isNil()) {
        Log::Warning("MonAggressIntroFrame boss %d has no MonAggressBoss row", id);
        hideWnd();
        return;
    }
    shown = Value::record({{"title", format(Localize_cns("MONAGGRESS_BOSSTITLE"), row.get("number"))},
                           {"portrait", "pet_" + row.get("icon").toString()},
                           {"maxHp", row.get("maxHp")},
                           {"feature", row.get("feature")},
                           {"intro", row.get("intro")}});
    showWnd();
}

}  // namespace rpg
