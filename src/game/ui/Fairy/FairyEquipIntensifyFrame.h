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

// The strengthening of one piece of fairy equipment: the piece now and one level higher, the coins
// and material of the next level, and two buttons that strengthen one level
// (C2G_ITEM_EQUIP_STRENGTHEN) or as far as coins and material go (C2G_EQUIP_ALL_ENHANCE, after a
// confirm). Shown without a related parent; it redraws on the item and hero updates.
class FairyEquipIntensifyFrame : public BaseWnd, public DialogCallBackTarget {
    RPG_WINDOW(FairyEquipIntensifyFrame)
public:
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Takes the piece (and the store it lies in) and shows the window; a shown window only takes it.
    void setEquipInfoAndShow(const Value& item);

    void onClickIntensify(const Value& args = Value());
    void onClickAutoIntensify(const Value& args = Value());
    void onClickItem(const Value& args = Value());
    void onCloseFrame(const Value& args = Value());
    void DialogCallBack(bool result, const Value& userData) override;

    // The attribute value of a piece one level up: base value of its subtype and quality, times its
    // build's base factor, its entry's correction factor and 1 plus the level's bonus.
    static double nextValue(const Item& piece, int64_t quality, double bonus);

    equip_upgrade::HeldPiece equipInfo;
    int64_t curLevel = 1;
    int64_t quality = 1;
    std::optional<int64_t> maxLlevel;
    std::optional<int64_t> needGold;
    std::optional<std::pair<int64_t, int64_t>> needItemInfo;
    std::optional<int64_t> gold;

private:
    void refreshFrame(const Value& args = Value());
    void updateNeedGold(const Value& args = Value());
    void drawRow(const std::string& row, const Item& piece, int64_t level, const std::string& attributes);
    void onSlideOutEnd();

    PetPopupSlides slides_;
};

}  // namespace rpg
