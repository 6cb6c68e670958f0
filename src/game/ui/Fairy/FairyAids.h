#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Value.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

class Item;

// What the fairy windows share: their popup frame and the fairy's attribute rows.
namespace fairy_util {

// One of a fairy's four attributes: its `objectField` id, the record field of its value, the text
// key of its name and of its growth caption.
struct Attribute {
    int field;
    const char* valueField;
    const char* nameKey;
    const char* growKey;
};
extern const Attribute kAttributes[4];

// Dresses a fairy popup's root at its load: the template-13 frame at that size, centred on the top
// layer and titled; its return control, and a tap beside the modal frame unless `outsideCloses` is
// false, call `onClose`. Gives the frame's element list.
ElemList dressPopup(ui::Control* frame, float w, float h, const char* titleKey, const EventHandler& onClose,
                    Object* owner, bool outsideCloses = true);

// The first run of digits in a control's name ("skillIcon_4" gives 4, "row12_btn" 12), or none.
std::optional<int> firstNumber(std::string_view name);

// The record's growth ratio of an attribute field, 1 without one.
double growValue(const Value& record, int field);

// The item tips of a piece, in preview form and without the where-to-get line.
void showPieceTips(Item* piece);

// A fairy equipment slot cell, its controls named "equip_<field>_<role>": the background `bg`
// (`background`), the frame `frame` ("kuang_1"), the empty slot's picture `kind`, the quality frame
// `quality`, the piece's icon `icon` (takes the taps, `onTap`), the caption `tips_test` along the
// lower edge, the looping can-wear animation `tips` ("keChuanDai") at the upper right corner and the
// strengthen badge `strengthenLevel` at the upper left one.
std::string slotPart(const char* field, const char* role);
std::vector<ElemInfo> slotControls(const char* field, float x, float y, float size, const char* background,
                                   const char* picture, const EventHandler& onTap);
// Draws a slot cell: a worn piece's quality frame (`quality`), icon and strengthen level (1 without
// one) and no caption; an empty slot's "_kuang_3", no icon and no badge, and either the lime
// "PET_EQUIPMENT_TIPS2" with the animation (`canWear`) or the white "PET_EQUIPMENT_TIPS1".
void drawSlot(ElemList& elems, const char* field, Item* piece, const std::string& quality, bool canWear);
// The strengthen level of a piece, 1 without one.
int64_t enhanceLevel(const Item& piece);

// A price: below 10000 in full, a multiple of 10000 as its ten-thousands and "TEN_THOUSAND", any
// other as its ten-thousands with two decimals and the unit.
std::string setUnit(int64_t value);

}  // namespace fairy_util

}  // namespace rpg
