#pragma once
#include <map>
#include <string>

#include "core/Value.h"
#include "game/ui/Activity/Recharge/AllActivityBaseWnd.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"
#include "game/ui/Common/WindowDesc.h"

namespace rpg {

class UIScrollList;

// The cross-server top-up ranking inside the promotion hub: the promotion's end, the servers taking
// part and one row per prize rank with its holder (or the empty-rank notice) and its rewards. The
// player's own rank and amount go to the hub's bottom text (`GetShowStr`); the amount comes through
// the hub's `updateFrame`. Each showing asks for the ranking unless it has been settled.
class RechargeRankWindow : public AllActivityBaseWnd {
public:
    static constexpr float kRowW = 600, kRowH = 115;
    static std::string rowName(int k) { return "rechargeRank_list_item" + std::to_string(k); }

    using AllActivityBaseWnd::AllActivityBaseWnd;

    void onLoad() override;
    void onShow() override;
    void onHide() override;
    bool updateFrame(const Value& info) override;
    std::string GetShowStr() override;

    void refreshFrame();
    void onClickReward(const Value& args);

    ui::Control* rechargeRankWnd = nullptr;
    std::map<std::string, Value> nameToEntry;
    Value amount;
    std::string saveShowStr;
};

// The cross-server top-up ranking as a window of its own, shown by the game-logic layer, which hands
// it the player's amount (`setMyAmount`). It reads the ranking record at each showing; it sends
// nothing and hears no event.
class RechargeRankFrame : public BaseWnd {
    RPG_WINDOW(RechargeRankFrame)
public:
    static constexpr float kWidth = 640, kHeight = 960, kRowW = 600, kRowH = 125;
    static std::string rowName(int k) { return "rankList_item" + std::to_string(k); }

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    void setMyAmount(const Value& value);
    void refreshFrame();
    void onClickReturn(const Value& args);
    void onClickReward(const Value& args);

    Value amount = Value(0);
    std::map<std::string, Value> nameToEntry;
    UIScrollList* scroll = nullptr;

private:
    PetPopupSlides slides_;
};

}  // namespace rpg
