#pragma once
#include <cstdint>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

// One sacrifice skill's icon, name and description; its openers set the skill and push it.
class SkillDetailFrame : public BaseWnd {
    RPG_WINDOW(SkillDetailFrame)
public:
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void setSkillId(int64_t skillId) { skillId_ = skillId; }
    int64_t skillId() const { return skillId_; }
    void onClickReturn(const Value& args = Value());

private:
    PetPopupSlides slides_;
    int64_t skillId_ = 0;
};

}  // namespace rpg
