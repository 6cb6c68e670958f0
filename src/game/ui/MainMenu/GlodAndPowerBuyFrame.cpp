#include "game/ui/MainMenu/GlodAndPowerBuyFrame.h"

namespace rpg {

void GlodAndPowerBuyFrame::SetType(int type, std::optional<int> count) {
    recordCall("SetType", Value::list({type, count ? Value(*count) : Value()}));
    buyType = type;
    buyCount = count;
}

void loadGlodAndPowerBuyFrameModule() { defineStandIn<GlodAndPowerBuyFrame>("MainMenu/GlodAndPowerBuyFrame"); }

}  // namespace rpg
