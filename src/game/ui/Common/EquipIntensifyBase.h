#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/PetPopupSlides.h"
#include "game/ui/Common/EquipUpgradeAids.h"

namespace rpg {

class Item;

// What the two enhance windows (a legend piece's and a fairy piece's) share: the upgrade window's
// dress with a sliding popup, the events of their life (HERO_INFO_UPDATE redraws the cost,
// ITEM_UPDATE the preview with the piece read again), the cost panel's coins and material, and the
// taps that enhance one level (C2G_ITEM_EQUIP_STRENGTHEN) or as far as coins and material go
// (C2G_EQUIP_ALL_ENHANCE, after a confirm). A window says how it draws its preview, which rows the
// automatic walk reads and how its material count reads.
class EquipIntensifyBase : public BaseWnd, public DialogCallBackTarget {
public:
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Takes the piece (and the store it lies in) and shows the window with no related parent. A
    // window that keeps its shown state (`keepsShown`) only takes the piece when it is shown already;
    // the other is shown again, which unlinks a related parent it had.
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

protected:
    // Draws the preview of the piece (and sets the level, the caps and the cost it reads).
    virtual void refreshFrame(const Value& args = Value()) = 0;
    // Whether a shown window only takes a new piece (see setEquipInfoAndShow).
    virtual bool keepsShown() const = 0;
    // The level the one-level check starts from.
    virtual int64_t levelToCheck(const Item& piece) const = 0;
    // The last level the automatic walk looks at, and the enhance row of a level of the piece.
    virtual int64_t autoLastLevel() const = 0;
    virtual Value enhanceRow(const Item& piece, int64_t level) const = 0;
    // The material's held and needed count as the cost panel writes it.
    virtual std::string materialCountLine(int64_t held, int64_t needed) const = 0;
    // The material tile once it is drawn (`byName`: the tile shows a caption instead of a frame),
    // or emptied (`shown` false).
    virtual void dressMaterialTile(bool shown, bool byName) {}
    // The return button once it is wired.
    virtual void placeReturn(ui::Control& back) {}

    // The start of a redraw: the cost forgotten, the arrow shown, the cap and the hint hidden, the
    // piece read again for an update (`args` not nil) and, with a piece, its level and the wearer's
    // level as the cap. The piece, or null.
    const Item* beginRefresh(const Value& args);
    // The end of a redraw with the next level's row: its coins and first material, then the cost.
    void showStep(const Value& step);
    void updateNeedGold(const Value& args = Value());

private:
    void onSlideOutEnd();

    PetPopupSlides slides_;
};

}  // namespace rpg
