#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class Player;

// The read-only card of another player's pet, opened by the pet boards: the pet's name on its
// quality plate, its model, its awakening stars, its normal skills (lowest unlock intimacy first,
// centred as one row, with their tips), type, level, force, range, HP, damage and armour, and the
// four pieces it wears (with item tips that offer no action). It shows the first record of the
// collection handed over by setList; every show redraws all of it from that collection, so a second
// pet leaves nothing of the first. A show without a collection, or with an empty one, draws no pet
// and writes one error line. Skills past the fourth and stars past the fifth are not drawn (one
// error line each): the card has four slots and five places.
class UnderlingInfoFrame : public BaseWnd {
    RPG_WINDOW(UnderlingInfoFrame)
public:
    static constexpr float kWidth = 640, kHeight = 800;
    static constexpr int kSkillSlots = 4, kStars = 5, kEquipSlots = 4;
    static constexpr float kSkillW = 94, kSkillGap = 20, kSkillY = 418;
    static constexpr float kMinNameWidth = 80, kPlateSide = 26, kPlateHeight = 57, kPlateAbove = 14;
    static constexpr float kNameY = 96;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Keeps the pet collection (the `otherPetInfo` of the pet answer); draws nothing.
    void setList(const Value& list);

    void onReturn(const Value& args = Value());
    void onTouchSkillInfo(const Value& args);
    void onEquipClick(const Value& args);
    // Opens the awakening preview of the shown pet in its mode for another player's pet.
    void onTouchAwakeSkillInfo(const Value& args = Value());

    void refreshLayer();
    void refreshSkill();
    void refreshAwakeSkill();

    Value otherPetList;
    std::vector<Value> petList;
    std::map<int, int64_t> labelNameToSkillId;
    std::map<std::string, Value> equipList;

    Player* model() const { return model_; }

private:
    void rebuildPetList();
    void refreshName(const Value& record, const Value& config);
    void refreshModel(const Value& config);
    void dropModel();

    Player* model_ = nullptr;
};

}  // namespace rpg
