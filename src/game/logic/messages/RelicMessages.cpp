/*
 * Builds and sends the request that picks a relic mine's product, narrowing three 64-bit values to
 * 32-bit fields; false means that nothing was sent.
 */
#include "game/logic/messages/RelicMessages.h"

#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"

namespace rpg {

bool sendRelicMineProduce(int64_t relicAreaID, int64_t relicID, int64_t produceType, bool waitAnswer) {
    return Request<C2G_RELIC_MINE_PRODUCE>(opCodes::C2G_RELIC_MINE_PRODUCE)
        .set("relicAreaID", &C2G_RELIC_MINE_PRODUCE::relicAreaID, relicAreaID)
        .set("relicID", &C2G_RELIC_MINE_PRODUCE::relicID, relicID)
        .set("produceType", &C2G_RELIC_MINE_PRODUCE::produceType, produceType)
        .send(waitAnswer);
}

}  // namespace rpg
