#include "game/logic/messages/PointShopMessages.h"

#include "game/logic/OpCodes.h"

namespace rpg {

void registerPointShopMessages() {
    registerMessage<C2G_EXCITE_GET_PRIZE>(opCodes::C2G_EXCITE_GET_PRIZE);
    registerMessage<C2G_ZHENXING_READY>(opCodes::C2G_ZHENXING_READY);
    registerMessage<C2G_ZHENXING_UPDATE>(opCodes::C2G_ZHENXING_UPDATE);
    registerMessage<C2G_ZHENXING_LEAVE>(opCodes::C2G_ZHENXING_LEAVE);
    registerMessage<C2G_ZHENXING_INSPIRE>(opCodes::C2G_ZHENXING_INSPIRE);
    registerMessage<C2G_WUDOUSERVER_QUERY_POINT>(opCodes::C2G_WUDOUSERVER_QUERY_POINT);
}

}  // namespace rpg
