#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/ui/Friend/PlayerInfo/PlayerInfoBaseWnd.h"

namespace rpg {

class Player;

// The player card's fairy page: the fairy's model, the viewed player's and the fairy's levels and
// four attributes, the fairy's skills and its four pieces in two sub-tabs, and the way to the fairy
// resonance window. Read only: it reads the fairy record at every refresh, sends nothing and
// registers no events. A show opens on the equipment sub-tab with a new model.
class FairyInfoWindow : public PlayerInfoBaseWnd {
    RPG_CLASS(FairyInfoWindow)
public:
    static constexpr int kSkillSlots = 5;

    void destory();
    void onLoad() override;
    void onShow() override;
    void onHide() override;
    void refreshWnd() override;

    // Sub-tab 1 the skills, 2 the equipment.
    void showOtherWindowByIndex(int index);
    void onClickSubTab(const Value& args);
    void onClickSkill(const Value& args);
    void onClickEquip(const Value& args);
    void onClickResonance(const Value& args);

    Value fairyInfo;
    std::vector<int64_t> skills;
    std::map<std::string, Value> iconToItem;
    Player* model = nullptr;

private:
    void refreshModelAndText();
    void refreshSkills();
    void refreshEquip();
    void releaseFairyModel();
};

}  // namespace rpg
