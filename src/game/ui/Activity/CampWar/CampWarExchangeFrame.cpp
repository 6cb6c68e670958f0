/*
 * Supplies what the shared point shop needs for the camp war: its sell id, the points held and the
 * request that asks for them. Without a camp war activity the points read as 0.
 */
#include "game/ui/Activity/CampWar/CampWarExchangeFrame.h"

#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Defines.h"
#include "game/logic/Requests.h"
#include "game/logic/WarfareDefines.h"
#include "game/logic/systems/HudActivities.h"

namespace rpg {

WindowDesc CampWarExchangeFrame::describe() { return pointShopDesc("Activity/CampWar/CampWarExchangeFrame"); }
int64_t CampWarExchangeFrame::sellId() const { return ZHENYING_SELLID; }
int64_t CampWarExchangeFrame::points() const {
    auto* war = GetActivityAs<CampWarActivity>(ActivityDefine::CampWar);
    return war ? war->getCampWarPoint() : 0;
}
void CampWarExchangeFrame::sendPointsRequest() const { sendBareRequest(opCodes::C2G_ZHENXING_UPDATE_POINT); }

}  // namespace rpg
