#include "game/ui/Activity/Champion/ChampionStoreFrame.h"

namespace rpg {

WindowDesc ChampionStoreFrame::describe() {
    return {.path = "Activity/Champion/ChampionStoreFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void ChampionStoreFrame::showByType(int type) {
    recordCall("showByType", Value::list({type}));
    if (type == 2) tab = 2;
}

}  // namespace rpg
