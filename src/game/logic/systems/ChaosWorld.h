#pragma once
#include <cstdint>
#include <vector>

#include "core/Value.h"

namespace rpg {

// The chaos world's field areas: the area of the field boss, the areas without auto fight (the
// first one is the area with a single room) and the rows of RobberConfig by area.
inline constexpr int64_t KILL_BOSS_BROKEN_AREA = 50017;
inline const std::vector<int64_t> NOT_AUTOFIGHT_BROKEN = {1, 50019};

// The field's settings: the best number of players of an area (a text, as the settings hold it;
// the bar reads it as a number) and the stamina one fight costs.
struct RobberSettings {
    Value bestPlayerCount = Value("30");
    int64_t power = 5;
};
RobberSettings& configRobber();

// The RobberConfig index of an area (the row whose `mapId` is the area id), 0 when none is.
int64_t GetBrokenIndex(const Value& areaId);
// The row of an area (`areaId` equal to the id), or nil.
Value robberRowOfArea(const Value& areaId);
// The row of the field map the hero stands on (the first whose `mapId` is the map's id), or nil.
Value robberRowOfCurrentMap();
// The rows of RobberConfig, in index order (a list; empty without the table).
Value robberRows();

}  // namespace rpg
