#pragma once
#include <cstdint>
#include <optional>
#include <utility>

#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

// The popup that opens the wing's next advanced-skill slot for its price in items
// (C2G_WING_OPEN_HOLE). It hides at once when the wing's open slots grow, or when none is left.
class SkillAddSlotFrame : public BaseWnd {
    RPG_WINDOW(SkillAddSlotFrame)
public:
    // The item that stands for a price without an entry.
    static constexpr int64_t kDefaultItem = 40001;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void refreshFrame(const Value& args = Value());
    // The wing's `skillSlot` at the last show (0 before the first).
    int64_t oldSlot = 0;

private:
    // The next slot's price (entry, count); nothing without a row or with an empty pair, and the
    // popup hidden when no slot is left to open (`hideWhenAllOpen`).
    std::optional<std::pair<int64_t, int64_t>> nextPrice(bool& allOpen) const;
    void addSlotSuccess(const Value& args);
    void onAddSlot(const Value& args);
    void onAddSlotItemClick(const Value& args);
    void onClickClose(const Value& args);

    PetPopupSlides slides_;
};

}  // namespace rpg
