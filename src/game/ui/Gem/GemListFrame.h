#pragma once
#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

// The active stones of one pet: a popup with a cell per colour slot the pet has, each with the
// stone's icon and the level its caller gives for that colour, and the stone's tips on a tap.
class GemListFrame : public BaseWnd {
    RPG_WINDOW(GemListFrame)
public:
    static constexpr float kW = 600, kH = 376;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Keeps the pet record and the levels (colour subtype to stone level) and shows the popup.
    void showMagicStone(const Value& petInfo, const Value& levels);

    void onReturn(const Value& args);
    void onOpenItemTips(const Value& args);

    static std::string cellPart(int i, const std::string& part);

private:
    void refreshMagicStone();

    Value petInfo_;
    Value levels_;
    PetPopupSlides slides_;
};

}  // namespace rpg
