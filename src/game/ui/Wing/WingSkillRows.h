#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/Value.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

class UIScrollList;

// What the two wing-skill lists share: their rows of 586 x 150 in a scroll list and the unlock rows
// of the skills.
namespace wing_skill_rows {

inline constexpr float kRowW = 586, kRowH = 150;

// Row `k` of the list, its controls made the first time: "<row>_icon" in its frame, "_level" under
// it, "_name", "_desc" (rich text), "_cost" (right-aligned), "_path", the use button "_btn" with
// `onUse`, the unlock button "_unlockBtn" with `onUnlock` and the red level line "_levelLine"; every
// optional part hidden. The row's name, "" when the list gives no row.
std::string row(UIScrollList& list, int k, ui::Control* root, ElemList& elems, Object* owner, const EventHandler& onUse,
                const EventHandler& onUnlock);

// The skill's default look on a row: its icon, name, description and the cost of key
// "CHI_BANG_COST" with its `Point`.
void showSkill(ElemList& elems, const std::string& row, const Value& skill);

// The (item entry, count) of the first pair of a skill's `item` unlock row, or nothing.
std::optional<std::pair<int64_t, int64_t>> unlockItem(const Value& unlockRow);
bool isItemUnlock(const Value& unlockRow);
bool isUnlocked(const Value& info, int64_t skillId);
// The props store's first stack of that entry, as its uid, or nothing.
std::optional<int64_t> propStackId(int64_t entry);

}  // namespace wing_skill_rows

}  // namespace rpg
