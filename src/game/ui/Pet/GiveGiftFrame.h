#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

class Item;

// The gifts popup of one pet: the two gift items with the number held, one gift given per tap, or
// the item-source guide for a gift the bag lacks. A pet at its greatest intimacy takes no gift.
class GiveGiftFrame : public BaseWnd {
    RPG_WINDOW(GiveGiftFrame)
public:
    static constexpr float kWidth = 560, kHeight = 420;

    struct Gift {
        int64_t entry;
        const char* titleKey;
        const char* effectKey;
    };
    static constexpr std::array<Gift, 2> kGifts{{{40000, "COMMON_GIFT", "GIFT_EFFECT_1"},
                                                  {40001, "SPECIAL_GIFT", "GIFT_EFFECT_2"}}};

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Keeps the pet (by its uid) and shows the window.
    void showWidthPetUId(const Value& uid);

    Value petUid;

    // A row's control: "gift<row>_<part>", rows from 1.
    static std::string rowName(size_t row, const char* part);

private:
    void refreshFrame();
    void onItemUpdate(const Value& args);
    void onGiftBtnClick(const Value& args);
    void onClickClose(const Value& args);
    // The first item of the props store of that entry, or null.
    static Item* firstGift(int64_t entry);

    PetPopupSlides slides_;
};

}  // namespace rpg
