#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/Value.h"

namespace rpg {

class Item;

// The constants the equipment upgrade windows share: the enhance cap, the diamonds of one wash lock
// that no lock item pays, and the item entries the workshop asks for by number.
namespace opPetEquipConfig {
inline constexpr int64_t MaxEnhanceLevel = 60;
inline constexpr int64_t LockNeedGold = 20;
// Decomposition: the share of the coins and materials returned, and the diamonds per item split.
inline constexpr double SplitRatio = 0.8;
inline constexpr int64_t SplitNeedRmbGold = 10;
}  // namespace opPetEquipConfig

// The hero's level cap; the automatic enhance looks at levels up to one below it.
namespace playerOptions {
inline constexpr int64_t maxLevel = 100;
}  // namespace playerOptions

// The first index of `ReplaceAttributeConfig`: the operation a cost row prices (1 the base reset,
// 2 the attribute wash); the growth goals count enhancements as 3.
namespace opEquipRebuildOperate {
inline constexpr int64_t Cast = 1;
inline constexpr int64_t Refine = 2;
inline constexpr int64_t Enhance = 3;
}  // namespace opEquipRebuildOperate

namespace equip_items {
inline constexpr int64_t Coins = 50001;
inline constexpr int64_t PowderBox = 40038;
inline constexpr int64_t MaxBaseItem = 40053;
inline constexpr int64_t WashLock = 40085;
}  // namespace equip_items

// The type name an equipment type goes by in `EquipConfigNew2`'s `baseAttrChoice` ("weapon",
// "cloth", "cap", "belt", "shoe", "neck"); "" for any other type.
std::string opEquipTypeToName(int64_t type);
// The word a wash rolls under a word index (an attribute name followed by its grade, "attack2");
// "" for an index no word has.
std::string opWordIndexToWord(const Value& index);
// The attribute name a word starts with: its leading run of letters ("attack2" -> "attack").
std::string wordAttributeName(const std::string& word);

// The lowest and highest values each base attribute of a piece can take, keyed by attribute index:
// the template's `baseRange` under the bonus of the piece's enhance level. `field` names the
// attributes' field ("fixed_value"); an attribute the template has no range for is left out.
std::pair<Value, Value> GetEquipAttributeRangeByKeywork(const Item& item, const std::string& field);
// The lowest and highest values a wash can roll in one attribute row ("append_value1" to
// "append_value3"), keyed by attribute index, each a list of three, tiers 1 to 3: the grade's tier
// ranges scaled by the word's factor at the grade. A word of the row without a factor, or a field
// that names no row, gives nothing.
std::pair<Value, Value> GetEquipAppend_value1RangeByKeywork(const Item& item, const std::string& field);

// The lowest and highest value of each base attribute a piece of an entry can have at an enhance
// level, by attribute name in the template's order: the template's `baseRange` under the bonus of
// that level. An entry without a template or a range gives none.
std::vector<std::pair<std::string, std::pair<double, double>>> GetNoEquipAttributeRangeByKeywork(const Value& entry,
                                                                                                int64_t level);

// The `Legendequip` row of an entry, or nil.
Value LegendEquipRow(const Value& entry);
// The `EquipEnhance` row of a grade and an enhance level, or nil.
Value EquipEnhanceRow(const Value& grade, const Value& level);
// The `value` of an `EquipConfigNew2` group's key, or nil.
Value EquipConfigValue(const std::string& group, const std::string& key);
// The tier of a value among a grade's ranges: the position of the first (low, high) pair holding it,
// 1 when none does.
int tierOf(const Value& ranges, double value);

}  // namespace rpg
