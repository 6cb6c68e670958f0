#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

class UIPetIconBox;

// The line-up before a misty-forest fight: the layer's title, the DailyOne formation on the left
// and the layer's monsters on the right on a board of twelve cells, the force of the pets that can
// still fight, up to five suggested pets, the stamina the fight costs, and the start and return
// buttons. A pet with no health left counts as absent everywhere. The forest object hands it the
// forest record and the pets' health and shows it; the start asks for the fight and hides it.
class PrepareFightFrame : public BaseWnd {
    RPG_WINDOW(PrepareFightFrame)
public:
    static constexpr int kSlots = 6, kSuggested = 5;
    static constexpr float kCell = 100, kHead = 94, kHeadGap = 30, kStripW = 500;

    // The formation slot of a player's or enemy's cell: column 1 to 4, row 1 to 3.
    static int slotAt(int column, int row) { return column == 1 || column == 4 ? row + 3 : row; }
    static std::string playerCell(int slot) { return "my_cell" + std::to_string(slot); }
    static std::string enemyCell(int slot) { return "enemy_cell" + std::to_string(slot); }
    // The left edge of the first of n suggested heads in their strip.
    static float suggestedLeft(int n);

    void init(Args& args);
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    // ---- the forest object's operations
    void setPlayerData(const Value& data) { playerData_ = data.isTable() ? data : Value::table(); }
    void setPetListHP(const Value& list) { petHpList_ = list.isTable() ? list : Value::table(); }
    void setClickState(bool enable);

    // The pet state the formation editor asks for a pet entry: {visible, enable[, message]}.
    Value onFightSetArray(int64_t entry) const;
    bool isPetDead(int64_t entry) const;

    void refreshFrame(const Value& args = Value());
    void onClickStart(const Value& args);
    void onClickReturn(const Value& args);
    void onClickCell(const Value& args);
    void onClickInfo(const Value& args);
    void onClickSuggested(const Value& args);

    int64_t powerCost() const { return powerCost_; }
    int64_t force() const { return force_; }
    // Info button name to the living pet drawn in its cell; suggested head to its entry.
    const std::map<std::string, int64_t>& infoPets() const { return infoPets_; }
    const std::map<std::string, int64_t>& suggestedPets() const { return suggested_; }

private:
    void onSlidOut();

    Value playerData_ = Value::table();
    Value petHpList_ = Value::table();
    int64_t powerCost_ = 0;
    int64_t force_ = 0;
    std::map<int, UIPetIconBox*> myCells_, enemyCells_;
    std::map<std::string, int64_t> infoPets_, suggested_;
    PetPopupSlides slides_;
};

}  // namespace rpg
