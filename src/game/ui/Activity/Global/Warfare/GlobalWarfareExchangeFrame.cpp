#include "game/ui/Activity/Global/Warfare/GlobalWarfareExchangeFrame.h"

#include "game/logic/Defines.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/WarfareDefines.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/TimedActivities.h"

namespace rpg {

WindowDesc GlobalWarfareExchangeFrame::describe() {
    return pointShopDesc("Activity/Global/Warfare/GlobalWarfareExchangeFrame");
}
int64_t GlobalWarfareExchangeFrame::sellId() const { return Activity_GlobalWarfare::SELLID; }
int64_t GlobalWarfareExchangeFrame::points() const {
    auto* a = GetActivityAs<WarfareActivity>(ActivityDefine::GlobalWarfare);
    return a ? a->getWarfarePoint() : 0;
}
// The cross-server object may not be made yet (its event not announced): the query goes out anyway.
void GlobalWarfareExchangeFrame::sendPointsRequest() const {
    sendBareRequest(opCodes::C2G_WUDOUSERVER_QUERY_POINT);
}

}  // namespace rpg
