#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Item/EquipMake/EquipUpgradeAids.h"
#include "game/ui/Pet/PetPopupSlides.h"

namespace rpg {

class Item;

// The enhance window of one legend piece: the piece now and one level higher with its base values
// before and after, the cost of the next level in coins and material, and two buttons that enhance
// one level or as far as coins and material go. It checks what it can, sends one request and redraws
// when the items or the hero change.
class EquipIntensifyFrame : public BaseWnd, public DialogCallBackTarget {
    RPG_WINDOW(EquipIntensifyFrame)
public:
    // The highest level the automatic walk looks at.
    static constexpr int64_t EquipIntensifyMaxLevel = 99;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Takes the piece (and the store it lies in) and shows the window.
    void setEquipInfoAndShow(const Value& item);

    void onClickIntensify(const Value& args = Value());
    void onClickAutoIntensify(const Value& args = Value());
    void onClickItem(const Value& args = Value());
    void onCloseFrame(const Value& args = Value());
    void DialogCallBack(bool result, const Value& userData) override;

    equip_upgrade::HeldPiece equipInfo;
    int64_t curLevel = 1;
    std::optional<int64_t> maxLlevel;
    std::optional<int64_t> needGold;
    std::optional<std::pair<int64_t, int64_t>> needItemInfo;
    std::optional<int64_t> gold;

private:
    void refreshFrame(const Value& args = Value());
    void updateNeedGold(const Value& args = Value());
    std::string attributeLine(const Item& piece, double oldBonus, double newBonus) const;
    void onSlideOutEnd();

    PetPopupSlides slides_;
};

}  // namespace rpg
