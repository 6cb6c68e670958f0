#pragma once
#include <cstdint>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

// The unbind popup: unbinds the skill for 500 diamonds, or sends the player to the top-up screen.
class BindSkillCancelFrame : public BaseWnd {
    RPG_WINDOW(BindSkillCancelFrame)
public:
    static constexpr double kPrice = 500;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void setSkillId(int64_t skillId) { skillId_ = skillId; }
    void onClickCancel(const Value& args = Value());
    void onClickReturn(const Value& args = Value());

private:
    PetPopupSlides slides_;
    int64_t skillId_ = 0;
};

}  // namespace rpg
