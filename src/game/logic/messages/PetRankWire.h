#pragma once
#include <cstdint>
#include <vector>

#include "game/logic/messages/PetWire.h"
#include "game/logic/messages/PlayerCardWire.h"
#include "launch/framework/net/MessageFields.h"

namespace rpg {

// Bodies of the pet boards' pet request and its answer, and of the daily ranking request, as plain
// records: the client's message classes (PetRankMessages.h) take their fields from them, and the
// local game server reads and writes the same records.

// C2G_ROLE_PET_LIST_INFO: pets of another player (`rankRoleId`) by their entries.
struct RolePetListAskBody {
    template <class V>
    void fields(V& v) {
        v("rankRoleId", rankRoleId);
        v("entryIdList", entryIdList);
    }
    int32_t rankRoleId = 0;
    std::vector<int32_t> entryIdList;
};

// G2C_ROLE_PET_LIST_INFO: the pets asked for, with the pieces they wear (`owner` a pet's uid).
struct RolePetListBody {
    template <class V>
    void fields(V& v) {
        v("rankRoleId", rankRoleId);
        v("pets", pets);
        v("pieces", pieces);
    }
    int32_t rankRoleId = 0;
    std::vector<PetRecordField> pets;
    std::vector<DetailWornField> pieces;
};

// C2G_GET_DAILY_RANK: the ranking of one daily activity (`rankType`, an opDailyIndex); answered by
// a generic server event (the sky tower's: SKYTOWER_TOP_RANK).
struct DailyRankAskBody {
    template <class V>
    void fields(V& v) {
        v("rankType", rankType);
    }
    int32_t rankType = 0;
};

}  // namespace rpg
