#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The sweep confirm window: one sweep or ten of a story stage won before, each costing the stage's
// stamina and one sweep ticket (none from VIP level 4). Opened by the stage sheet's sweep button;
// sends C2G_CHAMPION_WEAP and hides.
class WeapConfirmFrame : public BaseWnd {
    RPG_WINDOW(WeapConfirmFrame)
public:
    static constexpr float kWidth = 525, kHeight = 450;
    // From this VIP level on no sweep ticket is needed.
    static constexpr int64_t kFreeVipLevel = 4;

    void init(Args&);
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Stores the stage and the stamina cost of one sweep (nil: 0) and shows the window; without a
    // stage it does nothing more.
    void showConfirmFrame(const Value& campaignId, const Value& consume = Value());

    void onClickWeap(const Value& args);
    void onClickClose(const Value& args);

    // The checks a sweep passes, shared with the sheet's sweep button. Each one that fails opens its
    // remedy and answers true: too little stamina for `cost` opens the stamina purchase with the tip
    // "FIGHT_CAMPAIGN_TILIBUZU"; fewer than `count` tickets below VIP level 4 opens the item-source
    // guide for the ticket.
    static bool lacksStamina(int64_t cost);
    static bool lacksTickets(int64_t count);
    // Whether a stage may be swept: one is chosen and it was won with three stars, or its
    // CampaignConfig row gives no name (no row, no name or an empty one) and it was won at all.
    static bool canSweep(int campaignId);
    // The ticket line: "SWEEP_TITLE_COUNT" directly followed by the player's ticket count.
    static std::string ticketLine();

    // The stage (nil while hidden), the stamina cost of one sweep, and the sweeps of each button.
    Value curCampaignId;
    int64_t consume = 0;
    std::map<std::string, int64_t> controlDataTable;
};

}  // namespace rpg
