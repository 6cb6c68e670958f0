#pragma once
#include <string>

#include "core/Value.h"

namespace rpg {

class Item;

// The content record of the item tips (`itemData`): what the tips window lays out for one item,
// rebuilt from empty on every opening and every refresh. Fields, when present:
//   itemName {name, color}, image {name}, itemType {name, kuang}, txt {name, color}, statue,
//   take_effect, cansell, sell, useLevel {name}, base {name, color, font}, attr3_1..attr3_3
//   {name, value, color}, activeEquipResonance {content}, fairyEquipSuitEffect {content},
//   equiplimit {name, color}, equipsuit {name, color}, equipsuit_suit1..6 {name, color, font},
//   suit_effect1..6 {name = list of names, value = list of values}.
namespace ItemHintData {

// The record for an item and the optional pet record (`petInfo`: the pet whose worn pieces mark the
// legend set; a record holding only `count` marks none). A null item gives an empty record.
Value makeData(const Item* logicItem, const Value& petInfo = Value());

// The quality look of equipment and active items: name colour, frame (`kuang`) and slot title
// image; each "" when the quality has none.
struct QualityLook {
    std::string color;
    std::string kuang;
    std::string slotTitle;
};
QualityLook qualityLook(const Item& item);

// The fairy set progress text of a fairy piece, nil when its entry belongs to no fairy set (the
// preview content uses it as it stands).
Value fairySuitEffect(const Item& item);

// An attribute value as the tips write it: a percentage attribute rounded to three decimals, times
// 100, with "%" ("5%", "12.5%"); any other value rounded half up to a whole number.
std::string formatAttributeValue(int attributeIndex, double value);

// The tier colour of a tier: 1 lime, 2 cyan, 3 orange, any other navajowhite.
std::string tierColor(int tier);

}  // namespace ItemHintData

}  // namespace rpg
