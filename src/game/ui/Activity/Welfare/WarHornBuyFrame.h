#pragma once
#include <cstdint>

#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The modal purchase popup of one month-card tier: its image, name, level requirement, price and
// daily diamonds, and the buy button that starts the store purchase of the tier's recharge id.
// Opened by name; a caller gives it the tier record with SetList before showing it.
class WarHornBuyFrame : public BaseWnd {
    RPG_WINDOW(WarHornBuyFrame)
public:
    static constexpr float kWidth = 520, kHeight = 520;

    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;

    // {index (the tier id), level, rmb, gold}.
    void SetList(const Value& record);
    void onClickBuy(const Value& args = Value());
    void OnClickClose(const Value& args = Value());
    void onPayReturnFromGameServer(const Value& args = Value());

    Value prize;
    int64_t index = 0;
    int64_t itemid = 0;
};

}  // namespace rpg
