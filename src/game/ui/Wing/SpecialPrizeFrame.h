#pragma once
#include <cstdint>

#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"
#include "game/ui/Wing/WingStage.h"

namespace rpg {

// The blessing look's window: the hero's body wearing look 90060, its rules and the item that
// unlocks it. Once the look is unlocked it says so in three tips, has the hub select the look and
// closes at once.
class SpecialPrizeFrame : public BaseWnd {
    RPG_WINDOW(SpecialPrizeFrame)
public:
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void refreshFrame();

private:
    void onWingUpdate(const Value& args);
    void onClickUnlock(const Value& args);
    void onClickItem(const Value& args);
    void onClickClose(const Value& args);
    void onSlideOutEnd();

    wing_util::ModelStage model_;
    PetPopupSlides slides_;
};

}  // namespace rpg
