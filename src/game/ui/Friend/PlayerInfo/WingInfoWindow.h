#pragma once
#include <cstdint>
#include <vector>

#include "game/ui/Friend/PlayerInfo/PlayerInfoBaseWnd.h"

namespace rpg {

// The player card's wing page: the player's model wearing the wing look, the wing's level and
// attributes, and the common and advanced wing skills in two sub-tabs; each filled skill slot opens
// the skill's description. It sends nothing and registers no events.
class WingInfoWindow : public PlayerInfoBaseWnd {
    RPG_CLASS(WingInfoWindow)
public:
    static constexpr int kCommonSlots = 4;
    static constexpr int kAdvancedSlots = 6;

    // The non-zero ids of a skill list in their order, at most `slots` of them.
    static std::vector<int64_t> packSkills(const Value& ids, int slots);

    void onLoad() override;
    void onShow() override;
    void onHide() override;
    void refreshWnd() override;

    // Selects sub-tab 1 (common skills) or 2 (advanced skills) and shows its row alone.
    void showOtherWindowByIndex(int index);

    void onClickSubTab(const Value& args);
    void onClickSkill(const Value& args);
    void onClickSuperSkill(const Value& args);

    Value wingInfo;
    std::vector<int64_t> SkillList;
    std::vector<int64_t> superSkillList;

private:
    void refreshText();
    // Fills a row's slots with the packed ids; a slot past them, or with an id SpiritSkillConfig lacks,
    // shows its empty frame.
    void fillRow(const char* iconPrefix, const std::vector<int64_t>& ids, int slots);
    void openSkill(const std::vector<int64_t>& ids, const Value& args);
};

}  // namespace rpg
