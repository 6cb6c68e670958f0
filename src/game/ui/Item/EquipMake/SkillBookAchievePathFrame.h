#pragma once
#include <cstdint>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

// The way to a missing skill book: it closes the chain of sacrifice windows and opens the
// item-source guide for the book, which shows the chain again when it closes.
class SkillBookAchievePathFrame : public BaseWnd {
    RPG_WINDOW(SkillBookAchievePathFrame)
public:
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void setSkillBookId(int64_t skillBookId) { skillBookId_ = skillBookId; }
    void onClickGet(const Value& args = Value());
    void onClickReturn(const Value& args = Value());

private:
    PetPopupSlides slides_;
    int64_t skillBookId_ = 0;
};

}  // namespace rpg
