/*
 * Binds the arena, camp war and tournament requests to their op codes and builds the two that
 * carry values. The other four registered types have empty bodies, so they get no send function
 * here.
 */
#include "game/logic/messages/PointShopMessages.h"

#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"

namespace rpg {

void registerPointShopMessages() {
    registerMessage<C2G_EXCITE_GET_PRIZE>(opCodes::C2G_EXCITE_GET_PRIZE);
    registerMessage<C2G_ZHENXING_READY>(opCodes::C2G_ZHENXING_READY);
    registerMessage<C2G_ZHENXING_UPDATE>(opCodes::C2G_ZHENXING_UPDATE);
    registerMessage<C2G_ZHENXING_LEAVE>(opCodes::C2G_ZHENXING_LEAVE);
    registerMessage<C2G_ZHENXING_INSPIRE>(opCodes::C2G_ZHENXING_INSPIRE);
    registerMessage<C2G_WUDOUSERVER_QUERY_POINT>(opCodes::C2G_WUDOUSERVER_QUERY_POINT);
}

// The index comes in as 64 bits although its field has 32, so a value such as 3000000000 reaches
// set() whole.
bool sendExciteGetPrize(const std::string& exciteType, int64_t getIndex, bool waitAnswer) {
    return Request<C2G_EXCITE_GET_PRIZE>(opCodes::C2G_EXCITE_GET_PRIZE)
        .set("exciteType", &C2G_EXCITE_GET_PRIZE::exciteType, exciteType)
        .set("getIndex", &C2G_EXCITE_GET_PRIZE::getIndex, getIndex)
        .send(waitAnswer);
}

bool sendZhenxingReady(int64_t ready, bool waitAnswer) {
    return Request<C2G_ZHENXING_READY>(opCodes::C2G_ZHENXING_READY)
        .set("ready", &C2G_ZHENXING_READY::ready, ready)
        .send(waitAnswer);
}

}  // namespace rpg
