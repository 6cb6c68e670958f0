#pragma once
#include <cstdint>
#include <string>

#include "launch/framework/net/MessageFields.h"

namespace rpg {

// The sky tower's bodies as plain records: the client's message classes (SkyTowerMessages.h) take
// their fields from them, and the local game server writes and reads the same records.

// C2G_DAILY_ENTER_FLOOR, C2G_DAILY_RESET_RECORD: the daily activity by its `opDailyIndex`.
struct DailyIndexBody {
    template <class V>
    void fields(V& v) {
        v("index", index);
    }
    int32_t index = 0;
};

// C2G_SKYTOWER_REWARD_CHOOSE: the prize kind kept for the floors (`opSkyTowerRewardChoose`).
struct SkyTowerChooseBody {
    template <class V>
    void fields(V& v) {
        v("saveChooseType", saveChooseType);
    }
    int32_t saveChooseType = 0;
};

// G2C_SKYTOWER_RECORD: the hero's tower record: the floor cleared last (0 before the first), the
// floors the next entry jumps (at least 1), the highest floor reached and the prize kind kept.
struct SkyTowerRecordBody {
    template <class V>
    void fields(V& v) {
        v("currentFloor", currentFloor);
        v("jumpFloor", jumpFloor);
        v("maxFloor", maxFloor);
        v("prizeType", prizeType);
    }
    int32_t currentFloor = 0;
    int32_t jumpFloor = 1;
    int32_t maxFloor = 0;
    int32_t prizeType = 0;
};

// G2C_SKYTOWER_ENTER_FLOOR: the floor entered, and the jump its fight offers: the time limit in
// seconds and the floors it jumps (0 for none).
struct SkyTowerEnterFloorBody {
    template <class V>
    void fields(V& v) {
        v("floor", floor);
        v("jumpTime", jumpTime);
        v("jumpFloor", jumpFloor);
    }
    int32_t floor = 0;
    int32_t jumpTime = 0;
    int32_t jumpFloor = 0;
};

}  // namespace rpg
