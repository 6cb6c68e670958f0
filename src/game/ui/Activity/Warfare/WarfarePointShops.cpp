#include "game/ui/Activity/Warfare/WarfarePointShops.h"

#include "engine/ui/Control.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/WarfareDefines.h"
#include "launch/framework/Event.h"

namespace rpg {

void PointShopFrame::onShow() {
    StandInWnd::onShow();
    mRootFrame->setModal(true);
    SendGameMessage(GetMessage(pointsRequest()));
    RegisterEvent(EventDefine::ITEM_SELL_LIST, &PointShopFrame::onSellList, this);
    recordCall("list");
}

void PointShopFrame::onHide() {
    UnRegisterEvent(EventDefine::ITEM_SELL_LIST, &PointShopFrame::onSellList, this);
    if (mRootFrame) mRootFrame->setModal(false);
    StandInWnd::onHide();
}

void PointShopFrame::onSellList(const Value& args) {
    if (args.get("sellId").toInteger() == sellId()) recordCall("list", Value::record({{"goods", args.get("goods")}}));
}

WindowDesc WarfareExchangeFrame::describe() {
    return {.path = "Activity/Warfare/WarfareExchangeFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}
int WarfareExchangeFrame::pointsRequest() const { return opCodes::C2G_WUDOU_QUERY_POINT; }
int64_t WarfareExchangeFrame::sellId() const { return WUDOU_SELLID; }

WindowDesc WarfareTeamExchangeFrame::describe() {
    return {.path = "Activity/Warfare/WarfareTeamExchangeFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}
int WarfareTeamExchangeFrame::pointsRequest() const { return opCodes::C2G_WUDOUTEAM_QUERY_POINT; }
int64_t WarfareTeamExchangeFrame::sellId() const { return WUDOUTEAM_SELLID; }

}  // namespace rpg
