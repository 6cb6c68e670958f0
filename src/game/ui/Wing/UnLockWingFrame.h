#pragma once
#include <cstdint>

#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"
#include "game/ui/Wing/WingStage.h"

namespace rpg {

// The wing's activation screen, shown by the second menu while the wing is not active: a model
// wearing the blessing look and the two ways to activate, the item or VIP level 2. As soon as the
// wing is active or the hero reaches VIP 2 it closes itself and opens the wing hub.
class UnLockWingFrame : public BaseWnd {
    RPG_WINDOW(UnLockWingFrame)
public:
    static constexpr int64_t kShowcasePet = 18006;
    static constexpr int64_t kShowcaseLook = 90060;
    static constexpr int kFreeVipLevel = 2;
    static constexpr int kPayTab = 2;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void refreshFrame(const Value& args = Value());

private:
    void openHub();
    void onClickActivate(const Value& args);
    void onClickItem(const Value& args);
    void onClickPay(const Value& args);
    void onClickClose(const Value& args);

    wing_util::ModelStage showcase_;
    PetPopupSlides slides_;
};

}  // namespace rpg
