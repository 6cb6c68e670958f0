#include "game/ui/MainMenu/GlodAndPowerBuyFrame.h"

namespace rpg {

WindowDesc GlodAndPowerBuyFrame::describe() {
    return {.path = "MainMenu/GlodAndPowerBuyFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void GlodAndPowerBuyFrame::SetType(int type, std::optional<int> count) {
    recordCall("SetType", Value::list({type, count ? Value(*count) : Value()}));
    buyType = type;
    buyCount = count;
}

}  // namespace rpg
