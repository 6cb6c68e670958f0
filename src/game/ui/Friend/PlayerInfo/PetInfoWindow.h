#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/ui/Friend/PlayerInfo/PlayerInfoBaseWnd.h"

namespace rpg {

class MoveAction;
class Player;
class RotateAction;
class TimerAction;

// The four slots of the pet page's equipment panel, left to right: the pet record's field, the
// control prefix and the picture of the empty slot.
struct PetInfoSlot {
    const char* field;
    const char* prefix;
    const char* empty;
};
inline constexpr std::array<PetInfoSlot, 4> kPetInfoSlots{{{"weapon_item", "equip_wuQi", "Wu_wuQi"},
                                                            {"cap_item", "equip_touKui", "Wu_touKui"},
                                                            {"cloth_item", "equip_yiFu", "Wu_kuiJia"},
                                                            {"shoe_item", "equip_xieZi", "Wu_xueZi"}}};

// The player card's pet page: the viewed player's line-up one pet at a time in a model carousel
// (the outgoing pet runs off while the next runs in), the pet's card and stats, and three panels:
// its magic stones, its skills with their intimacy locks, and its four pieces with the star
// resonance and the way to the resonance window. Read only: it sends nothing, registers no events,
// and every tap on a thing opens its tips as a preview.
class PetInfoWindow : public PlayerInfoBaseWnd {
    RPG_CLASS(PetInfoWindow)
public:
    static constexpr double kMoveMs = 1000, kAttackMs = 5000, kBobMs = 1000, kTurnMs = 2000;
    static constexpr float kStageX = 165, kStageY = 150;
    static constexpr int kSkillSlots = 4, kStoneSlots = 4, kLights = 5;

    void destory();
    void onLoad() override;
    void onShow() override;
    void onHide() override;

    void onRefreshWnd();
    // The left arrow: the next pet runs in from the right. The right arrow: the one before runs in
    // from the left.
    void nextPet();
    void prePet();
    void onClickLeft(const Value& args);
    void onClickRight(const Value& args);
    void showOtherWindowByIndex(int index);
    void onMenuClick(const Value& args);

    // Card, skills, stones, pieces, resonance.
    void refreshFakePet();
    void onRefreshInfo();
    void onRefreshSkill();
    void onOpenSkillTips(const Value& args);
    void refreshMagicStone();
    void onClickMagicStone(const Value& args);
    void onRefreshEquip();
    void onEquipTips(const Value& args);
    void checkEquipResonance();
    void onOpenEquipResonanceFrame(const Value& args = Value());

    Value petList = Value::table();
    Value levels = Value::table();
    int currentIndex = 1;
    int currentDir = 0;
    bool petIsRunning = false;
    bool canAnim = false;
    Value petInfo;
    std::vector<int64_t> SkillList;
    std::map<std::string, Value> iconToItem;

    Player* firstPlayer = nullptr;
    Player* playerEnter = nullptr;
    Player* playerLeave = nullptr;

    MoveAction* heroEnterRLAction = nullptr;
    MoveAction* heroExitRLAction = nullptr;
    MoveAction* heroEnterLRAction = nullptr;
    MoveAction* heroExitLRAction = nullptr;
    TimerAction* waitForAttack = nullptr;
    TimerAction* waitEnterRLAction = nullptr;
    TimerAction* waitEnterLRAction = nullptr;
    MoveAction* resonanceBtnUpAction = nullptr;
    MoveAction* resonanceBtnDownAction = nullptr;
    std::array<RotateAction*, kLights> resonanceEffectActions{};

private:
    void creatRoleWnd();
    void createEquipResonanceEffect();
    // The two moves of the resonance button's bob, made once its frame stands.
    void makeBob();
    void makeActions();
    void releaseActions();
    int petCount() const;
    Value currentPet() const;
    Value configOf(const Value& pet) const;
    void setShown(const std::vector<const char*>& names, bool shown);
    // One stone slot and the centred row of the first `count` slots.
    void setPetGem(int slot, bool shown, const Value& value);
    void setItemXY(int count);
    void stopDelays();
    void releasePlayers();
    void runIn(Player* player, const char* viewer, const Value& pet, int dir);
    void playAttack(Player* player, TimerAction* delay);
    void onAnimEnd(Player* player, const std::string& notice);
    void arrive(bool leftward);
    void lightsOff();

    // The model running in at the travel under way; it is gone when a hide released it meanwhile.
    ObjectRef travelling_;
};

}  // namespace rpg
