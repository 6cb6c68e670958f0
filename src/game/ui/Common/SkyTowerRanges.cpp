/*
 * Sorts a combat force into its class by scanning the config rows in order, and writes seconds as
 * text.
 */
#include "game/ui/Common/SkyTowerRanges.h"

namespace rpg {

Value SkyTowerForceRangeConfig;

namespace skytower {
int forceClassOf(int64_t force) {
    const Table* t = SkyTowerForceRangeConfig.tablePtr();
    const int count = t ? static_cast<int>(t->size()) : 0;
    for (int k = 1; k <= count; ++k) {
        const Value row = SkyTowerForceRangeConfig.get(k);
        if (force >= row.get("minForce").toInteger() && force <= row.get("maxForce").toInteger()) return k;
    }
    return 0;
}

std::string timeText(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    // 125 seconds gives "2:5", and a negative number gives "0:0".
    return std::to_string(seconds / 60) + ":" + std::to_string(seconds % 60);
}
}  // namespace skytower

}  // namespace rpg
