/*
 * Hands the purchase window its type and optional count before showing it, and leaves it unshown
 * when the SetType call answers nil.
 */
#include "game/ui/Common/GoldPowerBuy.h"

#include "core/Value.h"
#include "game/ui/Common/WngMrg.h"

namespace rpg::gold_power_buy {

void open(int type, std::optional<int> count) {
    WngMrg& wm = *WngMrg::getInstance();
    if (wm.callWindow("GlodAndPowerBuyFrame", "SetType", Value::list({Value(type), count ? Value(*count) : Value()})).isNil())
        return;
    wm.showWindow("GlodAndPowerBuyFrame");
}

}  // namespace rpg::gold_power_buy
