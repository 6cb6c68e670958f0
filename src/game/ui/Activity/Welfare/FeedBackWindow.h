#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/ui/Activity/Welfare/WelfarePage.h"

namespace rpg {

// The cumulative top-up page: the hero's accumulated top-up against six reward thresholds on a bar
// whose six segments fill each in proportion to the amount over its own threshold; the lowest
// claimable threshold's reward is on display and claimed first. The hub's build step does not make
// it; a caller makes it and attaches it to the hub.
class FeedBackWindow : public BaseWnd, public WelfarePage {
    RPG_WINDOW(FeedBackWindow)
public:
    static constexpr int kTiers = 6;
    static constexpr int kSlots = 4;
    static constexpr float kBarW = 547;
    static constexpr double kStepMs = 10;

    void attach(WelfareGetFrame* hub, ui::Control* frame, ui::Control* root) override;
    ui::Control* pagePanel() const override { return chongzhi_wnd; }
    void onShow() override;
    void onHide() override;

    void onRefresh(const Value& args = Value());
    void getPrize(const Value& args = Value());
    void onOpenTips(const Value& args);
    // The bar's fill in points for an amount over ascending thresholds (segments for the given
    // tiers only).
    static double barFill(int64_t amount, const std::vector<int64_t>& thresholds);

    ui::Control* frame = nullptr;
    ui::Control* chongzhi_wnd = nullptr;
    int64_t my_recharge = 0;
    std::vector<Value> recharge_list;
    Value record_List;
    std::vector<int64_t> prize_list;
    Value prize;
    std::vector<Value> slotTips;
    double max_count = 0;
    int timer_count = 0;
    int timer = 0;

private:
    void startBar();
    void stopBar();
    void onBarStep(double ms);
    bool barEnded_ = false;
};

}  // namespace rpg
