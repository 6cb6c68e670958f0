#pragma once
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

// The wing's attribute sheet, a read-only popup of the hub: the four base attributes, with the
// blessing look's bonus once that look is unlocked, and the two fire attributes.
class WingPropertyFrame : public BaseWnd {
    RPG_WINDOW(WingPropertyFrame)
public:
    static constexpr double kBlessBonus = 1.5;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void refreshFrame(const Value& args = Value());

private:
    void onReturnBtnClick(const Value& args);
    void onSlideOutEnd();

    PetPopupSlides slides_;
};

}  // namespace rpg
