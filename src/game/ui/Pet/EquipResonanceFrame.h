#pragma once
#include <array>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

class Item;

// The resonance of a pet's four pieces: the slots (weapon, cloth, cap, shoes) and the tiers of the
// enhance, star and grade resonance with what each grants, the tiers the set reaches lit. A slot's
// tap opens its equipment list, or the item-source guide when there is nothing to wear there. It
// only shows; it sends nothing.
class EquipResonanceFrame : public BaseWnd {
    RPG_WINDOW(EquipResonanceFrame)
public:
    static constexpr float kWidth = 640, kHeight = 960;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Keeps the record and shows the window.
    void showWithPetInfo(const Value& petInfo);

    // The resonance text as rich-text markup, one line per header and tier (for the pet record).
    static std::string resonanceText(const Value& pet);
    // The same for four worn pieces (null for an empty slot), the tiers read from `table`: all three
    // kinds (enhance, star, grade), or the enhance kind alone.
    static std::string resonanceText(const std::array<Item*, 4>& worn, const std::string& table, bool enhanceOnly);
    // The rows of one kind of `table` sorted by tier, each {tier, effect}; for the enhance and grade
    // kinds each effect holds the increase over the nearest lower tier listing the same attribute.
    // The table keeps its totals.
    static Value tierRows(int kind, bool increments, const std::string& table = kPetTiers);

    static constexpr const char* kPetTiers = "EquipResonateEffectConfig";

    Value petInfo;

private:
    void refreshFrame();
    void drawSlots(const Value& pet);
    void onPetUpdate(const Value& args);
    void onEquipClick(const Value& args);
    void onClickReturn(const Value& args);

    PetPopupSlides slides_;
};

}  // namespace rpg
