#pragma once
#include <cstdint>
#include "game/logic/GameNet.h"
#include "game/logic/messages/GameWire.h"
#include "game/logic/messages/RankWire.h"

namespace rpg {

// The leaderboards' requests; their answers are generic server events.

#define RPG_RANK_MESSAGE(name, body)                 \
    class name : public Message<name>, public body { \
        RPG_CLASS(name)                              \
    };

RPG_RANK_MESSAGE(C2G_ROLE_RANK, RoleRankAskBody)
RPG_RANK_MESSAGE(C2G_FIGHT_CHAMPION_TOP_RANK, EmptyBody)
RPG_RANK_MESSAGE(C2G_FIGHT_CHAMPION_REFRESH, EmptyBody)
RPG_RANK_MESSAGE(C2G_EXCITE_ALL_SERVER_FIRST_CAMP, EmptyBody)
RPG_RANK_MESSAGE(C2G_EXCITE_DATA, ExciteDataAskBody)

#undef RPG_RANK_MESSAGE

void registerRankMessages();

// The requests above, filled from the caller's values; each refuses a value its field cannot hold
// with an Error line and sends nothing (false).
bool sendRoleRank(int64_t rankType, int64_t index, bool waitAnswer = false);
bool sendFightChampionTopRank(bool waitAnswer = false);
bool sendFightChampionRefresh(bool waitAnswer = false);
bool sendExciteAllServerFirstCamp(bool waitAnswer = false);
bool sendExciteData(const std::string& exciteType, bool waitAnswer = false);

}  // namespace rpg
