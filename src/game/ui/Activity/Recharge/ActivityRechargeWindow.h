#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Activity/Recharge/AllActivityBaseWnd.h"

namespace rpg {

// The top-up rebate panel: the milestones of "limitRebate" that have rewards, by diamonds, each with
// its rewards and, by the player's claim map, "weiDaCheng" or the claim button (a count badge above
// 1; a value of false makes it open the top-up screen). It asks for the claim map at each showing,
// after each claim and whenever the top-up screen closes; the answer comes with
// ALL_ACTIVITY_UPDATE_EVENT.
class ActivityRechargeWindow : public AllActivityBaseWnd {
public:
    static constexpr const char* kKey = "activityRecharge";

    using AllActivityBaseWnd::AllActivityBaseWnd;
    ~ActivityRechargeWindow() override;

    void onLoad() override;
    void onShow() override;
    void onHide() override;
    // The update record {info = claim map}; also the handler of ALL_ACTIVITY_UPDATE_EVENT.
    bool updateFrame(const Value& update) override;

    void onUpdateEvent(const Value& update) { updateFrame(update); }
    void onUIHideEvent(const Value& event);
    void applyRechargeInfo();
    void onClickBtn(const Value& args);
    void onOpenTips(const Value& args);

    static std::string rowName(int k);

    std::vector<Value> actInfo;
    Value heroInfo;
    std::optional<int64_t> eTime;
    // A claim button to {itemId} or to the top-up mark {pay = true}, a reward icon to its entry.
    std::map<std::string, Value> controlDataTable;

private:
    void repaint();
};

}  // namespace rpg
