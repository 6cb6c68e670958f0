#pragma once
#include <cstdint>
#include <string>

#include "launch/framework/net/MessageFields.h"

namespace rpg {

// Bodies of the leaderboard requests as plain records: the client's message classes
// (RankMessages.h) take their fields from them, and the local game server reads the same records.
// The answers come as generic server events (RANKLIST_..., CHAMPION_TOP_RANK, CHAMPION_REFRESH,
// TOLLGATE_FIRSTPASS_LIST, EXCITE_DATA).

// C2G_ROLE_RANK: one board (`rankType`, a member of configRankType) from its page `index` (1).
struct RoleRankAskBody {
    template <class V>
    void fields(V& v) {
        v("rankType", rankType);
        v("index", index);
    }
    int32_t rankType = 0;
    int32_t index = 1;
};

// C2G_EXCITE_DATA: the records of one kind of server first ("servertower": the sky tower's floors).
struct ExciteDataAskBody {
    template <class V>
    void fields(V& v) {
        v("exciteType", exciteType);
    }
    std::string exciteType;
};

}  // namespace rpg
