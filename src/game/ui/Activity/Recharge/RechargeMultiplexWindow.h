#pragma once
#include <string>

#include "core/Value.h"
#include "game/ui/Activity/Recharge/AllActivityBaseWnd.h"

namespace rpg {

// The top-up multiplier inside the promotion hub: the promotion's end, a line naming its multiplier
// and one row per listed top-up amount with the multiplied amount and whether the player has been
// paid it. Each showing asks for the player's payouts; they come back through the hub's `updateFrame`
// and are kept for the next showing when the panel is hidden.
class RechargeMultiplexWindow : public AllActivityBaseWnd {
public:
    static constexpr float kRowW = 560, kRowH = 112;
    static std::string rowName(int k) { return "rechargeDouble_list_item" + std::to_string(k); }
    // The text key naming a multiplier: 1 to 10 by their words, any other the word of 1.
    static const char* multiplierWord(int64_t times);

    using AllActivityBaseWnd::AllActivityBaseWnd;

    void onLoad() override;
    void onShow() override;
    void onHide() override;
    bool updateFrame(const Value& info) override;

    void refreshHeader();
    void refreshList();

    ui::Control* rechargeMultiplexWnd = nullptr;
    Value rechargeRecord = Value::table();

private:
    Value promotion() const;
    void makeRow(ui::Control* window, const std::string& row);
};

}  // namespace rpg
