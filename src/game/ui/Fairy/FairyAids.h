#pragma once
#include <optional>
#include <string>
#include <string_view>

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

}  // namespace fairy_util

}  // namespace rpg
