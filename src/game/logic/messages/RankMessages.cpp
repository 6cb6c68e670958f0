/*
 * Registers the leaderboard request classes under their opcodes and offers one send function for
 * each. A send function builds a Request for its message class, sets the fields the body has, and
 * ends in send, whose result goes straight back to the caller. Three of the five requests have an
 * empty body, so they have nothing to set.
 */
#include "game/logic/messages/RankMessages.h"

#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"

namespace rpg {

void registerRankMessages() {
    registerMessage<C2G_ROLE_RANK>(opCodes::C2G_ROLE_RANK);
    registerMessage<C2G_FIGHT_CHAMPION_TOP_RANK>(opCodes::C2G_FIGHT_CHAMPION_TOP_RANK);
    registerMessage<C2G_FIGHT_CHAMPION_REFRESH>(opCodes::C2G_FIGHT_CHAMPION_REFRESH);
    registerMessage<C2G_EXCITE_ALL_SERVER_FIRST_CAMP>(opCodes::C2G_EXCITE_ALL_SERVER_FIRST_CAMP);
    registerMessage<C2G_EXCITE_DATA>(opCodes::C2G_EXCITE_DATA);
}

// Both values come in as int64_t while the body's fields are int32_t, so a number beyond that
// range makes this return false with nothing sent.
bool sendRoleRank(int64_t rankType, int64_t index, bool waitAnswer) {
    return Request<C2G_ROLE_RANK>(opCodes::C2G_ROLE_RANK)
        .set("rankType", &C2G_ROLE_RANK::rankType, rankType)
        .set("index", &C2G_ROLE_RANK::index, index)
        .send(waitAnswer);
}

bool sendFightChampionTopRank(bool waitAnswer) {
    return Request<C2G_FIGHT_CHAMPION_TOP_RANK>(opCodes::C2G_FIGHT_CHAMPION_TOP_RANK).send(waitAnswer);
}

bool sendFightChampionRefresh(bool waitAnswer) {
    return Request<C2G_FIGHT_CHAMPION_REFRESH>(opCodes::C2G_FIGHT_CHAMPION_REFRESH).send(waitAnswer);
}

bool sendExciteAllServerFirstCamp(bool waitAnswer) {
    return Request<C2G_EXCITE_ALL_SERVER_FIRST_CAMP>(opCodes::C2G_EXCITE_ALL_SERVER_FIRST_CAMP).send(waitAnswer);
}

bool sendExciteData(const std::string& exciteType, bool waitAnswer) {
    return Request<C2G_EXCITE_DATA>(opCodes::C2G_EXCITE_DATA)
        .set("exciteType", &C2G_EXCITE_DATA::exciteType, exciteType)
        .send(waitAnswer);
}

}  // namespace rpg
