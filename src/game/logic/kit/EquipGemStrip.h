#pragma once
#include "engine/ui/Control.h"

namespace rpg {

class Item;

// The stone strip of an equipment row: three stone slots side by side, each showing the icon of the
// stone set in it. Its controls let touches through to the row beneath.
inline constexpr int kEquipGemSlots = 3;

// Builds the strip inside `window` (once: a window that has its strip keeps it): a frame "gemStrip"
// holding the slots "gemSlot1" to "gemSlot3", each with its stone icon "gemIcon1" to "gemIcon3",
// hidden until a stone is set.
void CreatEuqipGemWindow(ui::Control* window);
// Shows in the window's strip the stones of the piece's `equip_gems` (stone entries in slot order):
// each filled slot shows its stone's item icon, the others hide theirs. A piece with more stones than
// slots shows the first three; an entry that is no number leaves its slot empty with an error line;
// no piece empties the strip. A window without a strip only writes an error line.
void UpdateEuqipGemWindow(ui::Control* window, const Item* item);

}  // namespace rpg
