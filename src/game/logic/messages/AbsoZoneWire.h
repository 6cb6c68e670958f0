#pragma once
#include <cstdint>

#include "launch/framework/net/MessageFields.h"

namespace rpg {

// The abso zone's bodies as plain records: the client's message classes (AbsoZoneMessages.h) take
// their fields from them, and the local game server writes and reads the same records. The zone's
// records travel in the saved-table text form (TableUtil.h), since they nest (skills, pets).

// C2G_USE_SKILL_DEAD_FIELD: the zone skill (1 to 5) the player uses.
struct AbsoZoneSkillBody {
    template <class V>
    void fields(V& v) {
        v("skillIndex", skillIndex);
    }
    int32_t skillIndex = 0;
};

// G2C_DEAD_FIELD_LAYER_INFO: the player's layer record {layer}.
struct AbsoZoneLayerBody {
    template <class V>
    void fields(V& v) {
        v("info", info);
    }
    String64k info;
};

// G2C_DEAD_FIELD_INFO: the field record inside the zone {layer, monsterOrder, curHp, maxHp,
// beginTime, deadLineTime, skillList, petData}; `enter` 1 when it answers the entry, so the battle
// screen opens.
struct AbsoZoneFieldBody {
    template <class V>
    void fields(V& v) {
        v("enter", enter);
        v("info", info);
    }
    int32_t enter = 0;
    String64k info;
};

// G2C_DEAD_FIELD_TIME: the current countdown's start and deadline, in server seconds.
struct AbsoZoneTimeBody {
    template <class V>
    void fields(V& v) {
        v("beginTime", beginTime);
        v("deadLineTime", deadLineTime);
    }
    int64_t beginTime = 0;
    int64_t deadLineTime = 0;
};

// G2C_DEAD_FIELD_PASS: a layer was cleared.
struct AbsoZonePassBody {
    template <class V>
    void fields(V& v) {
        v("layer", layer);
    }
    int32_t layer = 0;
};

}  // namespace rpg
