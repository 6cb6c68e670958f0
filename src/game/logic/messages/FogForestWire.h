#pragma once
#include <cstdint>

#include "launch/framework/net/MessageFields.h"

namespace rpg {

// The misty forest's bodies as plain records: the client's message classes (FogForestMessages.h)
// take their fields from them, and the local game server writes and reads the same records. The
// forest's records nest (doors by layer, prize states, pet health), so they travel in the
// saved-table text form (TableUtil.h).

// C2G_FOG_FOREST_GET_PRIZE: the layer whose extra prize is claimed.
struct FogForestPrizeBody {
    template <class V>
    void fields(V& v) {
        v("layer", layer);
    }
    int32_t layer = 0;
};

// C2G_FOG_FOREST_USE_SKILL: the skill used (opFogForestSkillIndex).
struct FogForestSkillBody {
    template <class V>
    void fields(V& v) {
        v("skillIndex", skillIndex);
    }
    int32_t skillIndex = 0;
};

// G2C_FOG_FOREST_INFO: the forest record {layer, doorList, taskId, wrongTimes, questionId, skill1,
// skill2, finish, powerMaxLayer}; `enter` 1 when it answers the entry, so the forest's bars show.
struct FogForestInfoBody {
    template <class V>
    void fields(V& v) {
        v("enter", enter);
        v("info", info);
    }
    int32_t enter = 0;
    String64k info;
};

// G2C_FOG_FOREST_PRIZE (layer to prize state, 1 claimable, 0 claimed) and G2C_FOG_FOREST_PET_HP
// (pet entry to a list whose first value is the health left).
struct FogForestTableBody {
    template <class V>
    void fields(V& v) {
        v("info", info);
    }
    String64k info;
};

// G2C_FOG_FOREST_POINT: the hero's forest points.
struct FogForestPointBody {
    template <class V>
    void fields(V& v) {
        v("point", point);
    }
    int32_t point = 0;
};

}  // namespace rpg
