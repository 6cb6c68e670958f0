#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Pay/PayFrame.h"

namespace rpg {

// Tab 1 of the top-up screen: a stack of cards that tell what topping up earns (the first top-up,
// the month card, the daily top-up of a new role's first week and one card per VIP level above the
// hero's). The cards only inform; a reward icon opens its preview. It listens to no event and
// refreshes at each show from the save records, the VIP level and the server clock of that moment.
class RechargeGiftWindow : public PayTabPage {
public:
    static constexpr float kCardW = 587, kCardH = 175;
    // A new role's daily top-up card stands for its first seven days, in seconds.
    static constexpr int64_t kDailyCardSeconds = 604800;

    RechargeGiftWindow(PayFrame* host, ui::Control* rootFrame);

    void onShow() override;
    void onHide() override;
    void onClickReward(const Value& args);

    struct Card {
        std::string name;
        int sort = 0;
        int64_t level = 0;  // a VIP intro's level
        std::function<bool(const Card&)> check;
        std::function<void(const Card&)> refresh;
    };
    // The cards shown at the last refresh, in their order on the page.
    std::vector<std::string> shownCards() const { return shown_; }
    static std::string vipCardName(int64_t level) { return "rechargeGiftWindow_vip" + std::to_string(level); }

    std::vector<Card> cards;
    // Reward icon name to the tuple it previews.
    std::map<std::string, Value> previews;

private:
    void refresh();
    void buildFirstPay(std::vector<ElemInfo>& out);
    void buildMonthCard(std::vector<ElemInfo>& out);
    void buildDailyPay(std::vector<ElemInfo>& out);
    void buildVip(std::vector<ElemInfo>& out, int64_t level);
    void refreshFirstPay(const Card& card);
    void refreshDailyPay(const Card& card);
    void refreshVip(const Card& card);
    // Fills a slot from a reward tuple and records it for the preview; false (slot cleared) for no
    // tuple.
    bool fillSlot(const std::string& slot, const Value& tuple, bool fixedQuality);

    std::vector<std::string> shown_;
};

}  // namespace rpg
