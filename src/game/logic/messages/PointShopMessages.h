#pragma once
#include <cstdint>
#include <string>
#include "game/logic/GameNet.h"
#include "game/logic/messages/GameWire.h"
#include "game/logic/messages/PointShopWire.h"

namespace rpg {

// The requests of the arena milestones, the camp war screens and the tournament point shops. The
// server answers with generic events (EXCITE_DATA, CAMPWAR_DETAIL, CAMPWAR_POINT, CAMPWAR_HISTORY,
// WARFARE_POINT) that PointShopNews keeps on the activity objects.
class C2G_EXCITE_GET_PRIZE : public Message<C2G_EXCITE_GET_PRIZE>, public ExcitePrizeBody {
    RPG_CLASS(C2G_EXCITE_GET_PRIZE)
};
class C2G_ZHENXING_READY : public Message<C2G_ZHENXING_READY>, public CampWarReadyBody {
    RPG_CLASS(C2G_ZHENXING_READY)
};
#define RPG_POINT_SHOP_EMPTY_REQUEST(Name)                      \
    class Name : public Message<Name>, public EmptyBody {         \
        RPG_CLASS(Name)                                           \
    };
RPG_POINT_SHOP_EMPTY_REQUEST(C2G_ZHENXING_UPDATE)
RPG_POINT_SHOP_EMPTY_REQUEST(C2G_ZHENXING_LEAVE)
RPG_POINT_SHOP_EMPTY_REQUEST(C2G_ZHENXING_INSPIRE)
RPG_POINT_SHOP_EMPTY_REQUEST(C2G_WUDOUSERVER_QUERY_POINT)
#undef RPG_POINT_SHOP_EMPTY_REQUEST

void registerPointShopMessages();

// The requests above that the windows send, filled from the caller's values; each refuses a value
// its field cannot hold with an Error line and sends nothing (false).
bool sendExciteGetPrize(const std::string& exciteType, int64_t getIndex, bool waitAnswer = false);
bool sendZhenxingReady(int64_t ready, bool waitAnswer = false);

}  // namespace rpg
