#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

class UIScrollList;

// The fairy skill catalogue: every fairy skill by the level that unlocks it, each unlocked one with
// one button that puts it into the chosen slot or takes it out of the slot it sits in
// (C2G_FAIRY_SET_SKILL).
class FairySkillListFrame : public BaseWnd {
    RPG_WINDOW(FairySkillListFrame)
public:
    static constexpr float kRowW = 586, kRowH = 136;

    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void setFairyId(const Value& id) { fairyId = id; }
    void setSkillPos(int pos) { skillPos = pos; }
    // Empties the list and lays it out.
    void refreshFrame();
    void onCloseFrame();
    void refreshScrollWidget(const Value& args = Value());
    void onUseSkill(const Value& args);

    Value fairyId;
    int skillPos = 0;
    std::vector<Value> skillList;
    std::map<std::string, int64_t> useButtons;

private:
    void refreshItemWindow(ui::Control* row, const Value& skill, const Value& record);
    void onReturn(const Value& args);
    void onSlideOutEnd();

    UIScrollList* list_ = nullptr;
    PetPopupSlides slides_;
};

}  // namespace rpg
