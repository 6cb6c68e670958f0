#pragma once
#include <cstdint>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

// The book of an unlearned sacrifice skill: its name and description, and the learn request. The
// catalogue opens it for a book the hero holds.
class SkillBookDetailFrame : public BaseWnd {
    RPG_WINDOW(SkillBookDetailFrame)
public:
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void setSkillId(int64_t skillId) { skillId_ = skillId; }
    int64_t skillId() const { return skillId_; }
    void onClickLearn(const Value& args = Value());
    void onClickReturn(const Value& args = Value());

private:
    PetPopupSlides slides_;
    int64_t skillId_ = 0;
};

}  // namespace rpg
