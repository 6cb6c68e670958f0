#pragma once
#include "core/Value.h"

namespace rpg {

// Opening the item-source guide (the Item folder's FunTipsFrame) by its registered name, for the
// windows of other folders that send the player to it.
namespace item_guide {
// Opens the guide on a request ({"item", entry [, quality [, petUid]]}, {"pet_level", petUid,
// targetLevel, itemUid}, {"equipment", slot} or {kind}), hiding `callers` (a window name, a list of
// names or nil) until it closes; `qualityIndex` is an `opEquipQuality` value or nil, `goal` the item
// goal {entry, needCount, quality} the guide watches, or nil. False when no guide is registered.
bool open(const Value& request, const Value& callers = Value(), const Value& qualityIndex = Value(),
          const Value& goal = Value());
// Marks whether the guide's jump opened the chapter's stage cards.
void setOpenCopyCard(bool flag);
}  // namespace item_guide

}  // namespace rpg
