#pragma once
#include <cstdint>
#include <vector>

#include "game/ui/Activity/Welfare/WelfarePage.h"

namespace rpg {

class MoveAction;

// The month-card tiers 1000 to 1002 (the tier id is also the recharge id the store sells and the id a
// claim names). Each tier's name text and image.
struct WarHornTier {
    int64_t id;
    const char* nameKey;
    const char* image;
};
const WarHornTier* warHornTierOf(int64_t id);

// The month-card page: the three tiers with their level, daily diamonds, price and buy button; the
// owned card's days left and daily diamonds; the claim of the day's diamonds. A lower tier than the
// card owned and a tier above the hero's level cannot be bought. The hub's build step does not make
// it; a caller makes it and attaches it to the hub.
class WarHornWindow : public BaseWnd, public WelfarePage {
    RPG_WINDOW(WarHornWindow)
public:
    static constexpr int kRows = 3;
    static constexpr double kStepMs = 50, kSlideMs = 200;
    static constexpr float kRowH = 150;

    void attach(WelfareGetFrame* hub, ui::Control* frame, ui::Control* root) override;
    ui::Control* pagePanel() const override { return haojiao_wnd; }
    void onShow() override;
    void onHide() override;
    void destory();

    void onRefresh(const Value& args = Value());
    void onClickBuy(const Value& args);
    void onWarHorn(const Value& args = Value());
    void onPayReturnFromGameServer(const Value& args = Value());

    ui::Control* frame = nullptr;
    ui::Control* haojiao_wnd = nullptr;
    ui::Control* scroll = nullptr;
    Value warhorn_list;
    std::vector<MoveAction*> showAction;
    int index = 0;
    int timer = 0;
    int timer2 = 0;
    int64_t itemid = 0;

private:
    void onStripTick(double ms);
    void onSlideStep(double ms);
    void stopTimers();
    bool slideEnded_ = false;
};

}  // namespace rpg
