#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

class UIScrollList;

// The wing's advanced skills: the skills a book unlocks, to implant into the open advanced slots
// (C2G_WING_IMPLANT_SKILL, after the confirm dialog), and a strip repeating the six slots. A skill
// that lands in a slot flies onto the strip (ICON_FLY_EVENT); the list fills again when the fly-in
// ends (ADD_SKILL_EFFECT_FINISH).
class AdvancedSkillListFrame : public BaseWnd, public DialogCallBackTarget {
    RPG_WINDOW(AdvancedSkillListFrame)
public:
    static constexpr int kSlots = 6;
    // The book some rows name, and the item the list uses in its place.
    static constexpr int64_t kNamedBook = 70018;
    static constexpr int64_t kBook = 40211;
    // The strip: slot i's corner at (kStripX + kStripPitch * (i - 1), kStripY), 88 x 88.
    static constexpr float kStripX = 36, kStripY = 724, kStripPitch = 96, kSlot = 88;

    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    void DialogCallBack(bool result, const Value& userData) override;

    void refreshScrollWidget(const Value& args = Value());
    // The book item of a skill's unlock row (its first pair's entry, 40211 for 70018), 0 for none.
    static int64_t bookOf(const Value& unlockRow);

    // The slots as last seen, compared with each wing change to find a landing.
    std::map<int, int64_t> wingSkillList;
    std::map<std::string, int64_t> nameToSkillId;
    std::map<std::string, int64_t> nameToLongDownSkillId;

private:
    void initSkillList();
    void checkPlayEffect(const Value& args);
    void refreshItemWindow(const std::string& row, const Value& skill, const Value& info);
    void refreshStrip(const Value& info);
    void onUseSkill(const Value& args);
    void onSkillIconTips(const Value& args);
    void onSkillLockTips(const Value& args);
    void onLongDownInfo(const Value& args);
    void onReturnBtnClick(const Value& args);
    void onSlideOutEnd();

    // The implant the open confirm dialog asks about.
    struct Implant {
        int64_t itemUId = 0;
        int implantType = 0;
        int64_t skillId = 0;
    };
    std::optional<Implant> asked_;
    UIScrollList* list_ = nullptr;
    PetPopupSlides slides_;
};

}  // namespace rpg
