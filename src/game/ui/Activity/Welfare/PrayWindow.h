#pragma once
#include <vector>

#include "game/ui/Activity/Welfare/WelfarePage.h"

namespace rpg {

// The daily prayer page: the prayer count, the three rewards of a prayer, the bonus reward over the
// picture and the prayer button, enabled while a prayer can be made. The hub's build step does not
// make it; a caller makes it and attaches it to the hub.
class PrayWindow : public BaseWnd, public WelfarePage {
    RPG_WINDOW(PrayWindow)
public:
    static constexpr int kSlots = 4;

    void attach(WelfareGetFrame* hub, ui::Control* frame, ui::Control* root) override;
    ui::Control* pagePanel() const override { return pray_wnd; }
    void onShow() override;
    void onHide() override;

    void onRefresh(const Value& args = Value());
    void onSendMessage(const Value& args = Value());
    void onOpenTips(const Value& args);

    ui::Control* frame = nullptr;
    ui::Control* pray_wnd = nullptr;
    Value warhorn_list;
    // The tip record of slots 1 to 4.
    std::vector<Value> slotTips;
};

}  // namespace rpg
