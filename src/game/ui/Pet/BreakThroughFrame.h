#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

// The break-through window of one of the hero's pets: its model and name, its present
// break-through level beside the next with the bonuses of each, and what the next level costs (a
// grid of materials held against needed, and coins). The button checks materials and coins and
// sends the request; a shortfall leads to the item-source guide. A success shows a tip, plays the
// pet's attack and moves on; at the last level the cost gives way to a notice and the button is off.
class BreakThroughFrame : public BaseWnd {
    RPG_WINDOW(BreakThroughFrame)
public:
    static constexpr int kLines = 6;
    static constexpr int kPerRow = 4;
    static constexpr float kSlotW = 88, kSlotGap = 56, kRowPitch = 130;
    static constexpr int64_t kCoinsItem = 50001;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // The pet to show (its entry), read at the next show.
    void setPetEntry(const Value& entry);
    // The slide-out, as the return control runs it.
    void back();
    // Hides at once, without the slide-out.
    void onCloseFrame();

    // Whether the entry is one of the pets whose materials the guide cannot find.
    static bool isSpecialPet(int64_t entry);

    struct Material {
        int64_t entry = 0;
        int64_t need = 0;
        int64_t quality = 0;
    };

    Value petEntry = Value(18000);
    std::vector<Material> materials;
    int64_t coinsNeeded = 0;
    bool attackFlag = false;
    int slotsMade = 0;

    static std::string slotName(int k) { return "mat" + std::to_string(k); }

private:
    void refresh();
    void refreshLevel();
    void refreshCost(const Value& args = Value());
    void fillColumn(const std::string& column, const Value& effect, bool zero);
    void makeSlot(int k);
    void showModel(const Value& config);
    void releaseModel();
    void onModelNotice(const std::string& notice);
    void onBreakSuccess(const Value& args);
    void onMaterialClick(const Value& args);
    void onClickBreak(const Value& args);
    void onClickReturn(const Value& args);
    void onSlideOutEnd();
    void openGuide(const Value& topic);
    bool atLastLevel(const Value& pet) const;

    ObjectRef model_;
    PetPopupSlides slides_;
};

}  // namespace rpg
