#pragma once
#include <cstdint>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/EquipIntensifyBase.h"

namespace rpg {

class Item;

// The enhance window of one legend piece: the piece now and one level higher with its base values
// before and after, the cost of the next level in coins and material, and two buttons that enhance
// one level or as far as coins and material go. It checks what it can, sends one request and redraws
// when the items or the hero change.
class EquipIntensifyFrame : public EquipIntensifyBase {
    RPG_WINDOW(EquipIntensifyFrame)
public:
    // The highest level the automatic walk looks at.
    static constexpr int64_t EquipIntensifyMaxLevel = 99;

private:
    void refreshFrame(const Value& args = Value()) override;
    // Shown again on every call, with no related parent.
    bool keepsShown() const override { return false; }
    int64_t levelToCheck(const Item& piece) const override;
    int64_t autoLastLevel() const override { return EquipIntensifyMaxLevel; }
    Value enhanceRow(const Item& piece, int64_t level) const override;
    std::string materialCountLine(int64_t held, int64_t needed) const override;
    std::string attributeLine(const Item& piece, double oldBonus, double newBonus) const;
};

}  // namespace rpg
