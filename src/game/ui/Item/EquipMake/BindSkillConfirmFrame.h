#pragma once
#include <cstdint>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

// The bind popup: binds the skill when the hero holds a piece of item 81002.
class BindSkillConfirmFrame : public BaseWnd {
    RPG_WINDOW(BindSkillConfirmFrame)
public:
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void setSkillId(int64_t skillId) { skillId_ = skillId; }
    void onClickConfirm(const Value& args = Value());
    void onClickReturn(const Value& args = Value());

private:
    PetPopupSlides slides_;
    int64_t skillId_ = 0;
};

}  // namespace rpg
