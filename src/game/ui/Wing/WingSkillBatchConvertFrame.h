#pragma once
#include <cstdint>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

class Item;

// Turns books of one stack into energy: a slider and two arrows choose how many (1 to the stack's
// count), the count line shows the energy they yield, and the exchange button sends them
// (C2G_WING_SKILL_BOOK_ENERGY).
class WingSkillBatchConvertFrame : public BaseWnd {
    RPG_WINDOW(WingSkillBatchConvertFrame)
public:
    static constexpr float kW = 635, kH = 685;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // The first props stack of that entry, shown with 1 book chosen; nothing without such a stack.
    void showWithItemEntry(int64_t entry);

    Item* itemInfo() const;
    int64_t maxNum = 0;
    int64_t curNum = 1;

private:
    void refreshFrame();
    void refreshCount();
    void onSliderChange(const Value& args);
    void onClickLeft(const Value& args);
    void onClickRight(const Value& args);
    void onClickExchange(const Value& args);
    void onClickClose(const Value& args);
    void afterArrow();

    ObjectRef item_;
    bool placingSlider_ = false;
    PetPopupSlides slides_;
};

}  // namespace rpg
