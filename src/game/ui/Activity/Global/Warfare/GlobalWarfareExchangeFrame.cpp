#include "game/ui/Activity/Global/Warfare/GlobalWarfareExchangeFrame.h"

#include "game/logic/Defines.h"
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
void GlobalWarfareExchangeFrame::sendPointsRequest() const {
    if (auto* a = GetActivityAs<WarfareActivity>(ActivityDefine::GlobalWarfare)) a->queryWarfarePoint();
}

}  // namespace rpg
