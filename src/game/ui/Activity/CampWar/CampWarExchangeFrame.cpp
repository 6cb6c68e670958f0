#include "game/ui/Activity/CampWar/CampWarExchangeFrame.h"

#include "game/logic/OpCodes.h"
#include "game/logic/WarfareDefines.h"

namespace rpg {

WindowDesc CampWarExchangeFrame::describe() {
    return {.path = "Activity/CampWar/CampWarExchangeFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}
int CampWarExchangeFrame::pointsRequest() const { return opCodes::C2G_ZHENXING_UPDATE_POINT; }
int64_t CampWarExchangeFrame::sellId() const { return ZHENYING_SELLID; }

}  // namespace rpg
