#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

class UIScrollList;

// The wing's common skills: the base and normal skills to choose for the four common slots, and the
// unlock of those an item unlocks. Picks and drops change the window's own copy of the wing's
// `skillList`, taken when the hub shows the list; closing the list sends the whole selection (C2G_WING_SET_SKILL),
// and the wing record changes only through the server's answer.
class WingSkillListFrame : public BaseWnd {
    RPG_WINDOW(WingSkillListFrame)
public:
    static constexpr int kSlots = 4;

    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // The common slot (1 to 4) the hub's tap names: a pick with four slots filled goes there. The
    // show that follows takes the working selection from the wing record.
    void setSkillPos(int pos);
    int skillPos = 0;

    // The working selection: slot to skill id; a slot without an entry is empty (0 counts as filled).
    std::map<int, int64_t> skillToUse;
    // Maps of the last fill: a row's use button to its skill, a skill to its row's use button, a
    // row's unlock button to the skill's (item, count) and to its `useLevel`.
    std::map<std::string, int64_t> nameToSkillId;
    std::map<int64_t, std::string> skillIdToName;
    std::map<std::string, std::pair<int64_t, int64_t>> nameToUnlockItemConfig;
    std::map<std::string, int64_t> nameToUnlockItemLevel;

    void refreshScrollWidget(const Value& args = Value());

private:
    void takeSelection();
    void refreshItemWindow(const std::string& row, const Value& skill, const Value& info);
    void showUseLook(const std::string& button, bool picked);
    void onUseSkill(const Value& args);
    void onQuickPath(const Value& args);
    void onReturnBtnClick(const Value& args);
    void onSlideOutEnd();

    bool takeSelection_ = true;
    UIScrollList* list_ = nullptr;
    PetPopupSlides slides_;
};

}  // namespace rpg
