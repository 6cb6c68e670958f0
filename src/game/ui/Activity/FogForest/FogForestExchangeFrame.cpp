#include "game/ui/Activity/FogForest/FogForestExchangeFrame.h"

#include "engine/ui/Control.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/messages/EntryPageMessages.h"

namespace rpg {

WindowDesc FogForestExchangeFrame::describe() { return pointShopDesc("Activity/FogForest/FogForestExchangeFrame"); }

// The points kept while hidden stand on the points bar until the query's answer.
void FogForestExchangeFrame::onShow() {
    PointShopFrame::onShow();
    if (ui::Control* c = mElemList["count_num"]) c->setTitle(std::to_string(fogForestPoint_));
}

Value FogForestExchangeFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation != "setFogForestPoint") return PointShopFrame::layerCall(operation, args);
    setFogForestPoint(args.toInteger());
    return Value();
}

void FogForestExchangeFrame::setFogForestPoint(int64_t points) {
    fogForestPoint_ = points;
    if (!isVisible()) return;
    if (ui::Control* c = mElemList["count_num"]) c->setTitle(std::to_string(points));
    refreshFrame();
}

// The points first, then the goods of shop 5; the answers repaint the list.
void FogForestExchangeFrame::sendPointsRequest() const {
    sendBareRequest(opCodes::C2G_FOG_FOREST_POINT);
    sendItemSellList(kSeller, kSellId);
}

void FogForestExchangeFrame::afterBought() {
    sendBareRequest(opCodes::C2G_FOG_FOREST_POINT);
}

}  // namespace rpg
