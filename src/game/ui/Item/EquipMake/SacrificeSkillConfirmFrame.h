#pragma once
#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

// The sacrifice rules with the button to decide on the sacrifice (which does nothing yet) and a
// return button; shown by name.
class SacrificeSkillConfirmFrame : public BaseWnd {
    RPG_WINDOW(SacrificeSkillConfirmFrame)
public:
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void onClickReturn(const Value& args = Value());

private:
    PetPopupSlides slides_;
};

}  // namespace rpg
