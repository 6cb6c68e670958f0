#pragma once
#include <cstdint>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/EquipIntensifyBase.h"

namespace rpg {

class Item;

// The strengthening of one piece of fairy equipment: the piece now and one level higher, the coins
// and material of the next level, and two buttons that strengthen one level
// (C2G_ITEM_EQUIP_STRENGTHEN) or as far as coins and material go (C2G_EQUIP_ALL_ENHANCE, after a
// confirm). Shown without a related parent; it redraws on the item and hero updates.
class FairyEquipIntensifyFrame : public EquipIntensifyBase {
    RPG_WINDOW(FairyEquipIntensifyFrame)
public:
    // The attribute value of a piece one level up: base value of its subtype and quality, times its
    // build's base factor, its entry's correction factor and 1 plus the level's bonus.
    static double nextValue(const Item& piece, int64_t quality, double bonus);

    int64_t quality = 1;

private:
    void refreshFrame(const Value& args = Value()) override;
    // A shown window only takes the new piece.
    bool keepsShown() const override { return true; }
    int64_t levelToCheck(const Item&) const override { return curLevel; }
    // The run looks at the levels up to one below the hero's cap, in the rows of the piece's fairy
    // quality.
    int64_t autoLastLevel() const override;
    Value enhanceRow(const Item& piece, int64_t level) const override;
    std::string materialCountLine(int64_t held, int64_t needed) const override;
    void dressMaterialTile(bool shown, bool byName) override;
    void placeReturn(ui::Control& back) override;
    void drawRow(const std::string& row, const Item& piece, int64_t level, const std::string& attributes);
};

}  // namespace rpg
