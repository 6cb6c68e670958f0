#pragma once
#include <vector>

#include "game/ui/Activity/Welfare/WelfarePage.h"

namespace rpg {

class MoveAction;

// The level rewards page: six rows for hero levels 10 to 60, each with its reward and a claim button
// enabled while that level's reward can be claimed; the rows slide in from the left one after another
// at each redraw. The hub's build step does not make it; a caller makes it and attaches it to the hub.
class RankWindow : public BaseWnd, public WelfarePage {
    RPG_WINDOW(RankWindow)
public:
    static constexpr int kRows = 6;
    static constexpr int kSlots = 4;
    static constexpr float kRowH = 185;
    static constexpr double kStepMs = 50, kSlideMs = 200;

    void attach(WelfareGetFrame* hub, ui::Control* frame, ui::Control* root) override;
    ui::Control* pagePanel() const override { return dengji_wnd; }
    void onShow() override;
    void onHide() override;
    void destory();

    void onRefresh(const Value& args = Value());
    void onGetWelfare(const Value& args);
    void onOpenTips(const Value& args);

    ui::Control* frame = nullptr;
    ui::Control* dengji_wnd = nullptr;
    ui::Control* scroll_dengji = nullptr;
    std::vector<Value> rank_list;
    int64_t herolevel = 0;
    std::vector<MoveAction*> showAction1;
    int index = 0;
    int timer = 0;
    // The tip records by row and slot.
    std::vector<std::vector<Value>> slotTips;

private:
    void startSlide();
    void stopSlide();
    void onSlideStep(double ms);
    bool slideEnded_ = false;
};

}  // namespace rpg
