#include "game/ui/Activity/SkyTower/SkyTowerRankFrame.h"

#include "launch/framework/Csv.h"

namespace rpg {

Value SkyTowerForceRangeConfig;

WindowDesc SkyTowerRankFrame::describe() {
    return {.path = "Activity/SkyTower/SkyTowerRankFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .init = true};
}

void SkyTowerRankFrame::init(Args&) {
    const Value bands = readCSV(kBandFile);
    SkyTowerForceRangeConfig = bands.isTable() ? bands : Value::table();
}

}  // namespace rpg
