#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/Value.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

class Item;

// The layout the base reset and the promotion windows share: a header with the piece, attribute
// rows, a bottom area that is either the cost panel with up to five material slots (cost mode) or
// the result panel (result mode), and the buttons of each mode.
namespace equip_result {

inline constexpr int kSlots = 5;
inline constexpr float kSlotPitch = 115;

// The controls: `header` (`head_icon`, `head_frame`, `head_name`, `head_banner`), `sectionTitle`,
// `levelLine`, `attr1` to `attr3`, `costPanel` (`costTitle`, `slot1` to `slot5` each with `_hint`,
// `_icon`, `_frame`, `_name`, `_count`), `resultPanel` (`resultTitle`, `resultLine`) and `cancel`
// (the discard button, where the close button stands). The slot icons' taps go to `onSlot`, the
// discard to `onCancel`.
std::vector<ElemInfo> controls(const std::string& sectionKey, const std::string& costKey, const std::string& resultKey,
                               EventHandler onSlot, EventHandler onCancel);

// The header drawn for a piece: icon, frame, name in its colour, the banner of its type.
void drawHeader(const ElemList& c, const Item& piece);
// Cost mode shows the cost panel and the controls named in `costOnly`; result mode the result panel,
// the discard button and the controls of `resultOnly`.
void setMode(const ElemList& c, bool result, const std::vector<std::string>& costOnly,
             const std::vector<std::string>& resultOnly);
// Every row and slot hidden (the mode's start).
void hideInfo(const ElemList& c);
// The slots filled in order from (entry, needed) pairs, at most five, centred at a pitch of 115 in a
// window `width` wide; `line` writes a slot's count text. A short slot shows its hint when `hint`.
void fillSlots(const ElemList& c, const std::vector<std::pair<int64_t, int64_t>>& needs, float width,
               std::string (*line)(int64_t held, int64_t needed), bool hint);
// The slot number a tapped slot icon names, 0 for none.
int tappedSlot(const Value& args);

}  // namespace equip_result

}  // namespace rpg
