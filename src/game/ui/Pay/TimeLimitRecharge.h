#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

class UIScrollList;

// The time-limited top-up rebate: the tiers of "limitRebate" that have rewards, by diamonds, each
// with its three reward slots and a button that claims the tier when the claim map marks it, or
// opens the top-up screen. It asks for the rebate state at each show, after each claim and whenever
// the top-up screen closes; the game-logic layer answers through `updateFrame`.
class TimeLimitRecharge : public BaseWnd {
    RPG_WINDOW(TimeLimitRecharge)
public:
    static constexpr float kWidth = 630, kHeight = 945;
    static constexpr float kRowW = 555, kRowH = 118;
    static constexpr int kSlots = 3;

    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    // The claim map (tier `itemId` to a value: claimable now); ignored while hidden or while the
    // rebate information is empty.
    void updateFrame(const Value& heroInfo);

    void onUiHide(const Value& args);
    void onClickBtn(const Value& args);
    void onClickSlot(const Value& args);
    void onClickReturn(const Value& args);

    static std::string rowName(int k);

    std::vector<Value> tiers;
    Value claims = Value::table();
    std::optional<int64_t> endTime;
    // Control name to what a tap on it does: {claim = itemId}, {pay = true} or a reward entry.
    std::map<std::string, Value> controlDataTable;

private:
    void refresh();
    void writeEnd();
    void sendQuery();

    UIScrollList* list_ = nullptr;
    PetPopupSlides slides_;
};

}  // namespace rpg
