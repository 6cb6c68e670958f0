#pragma once
#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

// The attribute sheet of one fairy: its four attributes, the growth value of each, and its five skill
// slots; a tap on a slot opens the skill catalogue for that slot. It only shows the fairy record.
class FairyPropertyFrame : public BaseWnd {
    RPG_WINDOW(FairyPropertyFrame)
public:
    static constexpr int kSkillSlots = 5;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void setFairyId(const Value& id) { fairyId = id; }
    void showFairyPropertyFrame(const Value& id);
    void onCloseFrame();
    void refreshFrame(const Value& args = Value());
    void onUseSkill(const Value& args);

    Value fairyId;

private:
    void showFairyInfo(const Value& record);
    void onReturn(const Value& args);
    void onSlideOutEnd();

    PetPopupSlides slides_;
};

}  // namespace rpg
