#pragma once
#include <map>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The one-time gift of the hero's VIP level: up to three rewards (coins, diamonds, pets, items) and
// one claim button. Shown by the VIP tab at each of its shows; it hides itself at once while there
// is nothing to take (no gift row for the level, the level 0, or the save record `vipGifts` set).
class VipGiftFrame : public BaseWnd {
    RPG_WINDOW(VipGiftFrame)
public:
    static constexpr float kWidth = 520, kHeight = 400;
    static constexpr int kSlots = 3;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void onGivePrize(const Value& args);
    void onClickSlot(const Value& args);

    static std::string slotName(int i) { return "gift" + std::to_string(i); }

    // Slot icon name to the reward tuple it previews.
    std::map<std::string, Value> previews;

private:
    // Fills the slots; false when there is nothing to take.
    bool refresh();
};

}  // namespace rpg
