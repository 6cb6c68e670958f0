#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/Value.h"

namespace rpg {

class Item;

// The diamonds (the hero's `gold`) that taking one stone off a piece costs.
namespace opEquipStoneConfig {
inline constexpr int64_t OffRmbGold = 20;
}  // namespace opEquipStoneConfig

// The equipment stones: the kinds the workshop lists, the entries of each kind by level, and the
// compositions of `StoneCompoundsConfig`.
namespace equip_stones {

// A listed kind: its `opItemSubType`, the text key of its title, the composition menu's picture and
// the icon the composition's level cells show while it is chosen.
struct StoneKind {
    int subtype;
    const char* title;
    const char* menuImage;
    const char* cellIcon;
};
// The eleven kinds the stone list and the composition menu show, in their order. The attack, life,
// skill and lock stones are never listed.
const std::array<StoneKind, 11>& listedKinds();
// The position (1 to 11) of a listed kind, 0 for any other subtype.
int kindPosition(int64_t subtype);

// The stone entries of `ItemConfig` of one kind, lowest template `level` first.
std::vector<int64_t> entriesOf(int subtype);
// The template `level` of an entry, 0 without a template.
int64_t entryLevel(const Value& entry);

// The held stones (store EquipStone) grouped by kind in listed order, each group lowest level first;
// kinds without a stone are left out, and so are stones of unlisted kinds.
std::vector<std::pair<int, std::vector<Item*>>> heldByKind();

// The composition row of a source stone (`entryId`, `funds`, `rate`, `material`), or nil for a stone
// that composes into nothing (the top level).
Value compoundRow(const Value& source);

}  // namespace equip_stones

}  // namespace rpg
