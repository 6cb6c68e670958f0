#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Value.h"

namespace rpg {
class Item;
}

// The magic-stone slot model every stone window reads: the four colours (index 1 to 4, subtypes
// 1100 to 1103), a pet's slots (`magicStoneActiveList`: no key, below 1 locked, 1 open and empty,
// above 1 the entry of the stone in it), the catalogue of each colour (MagicStoneInstructConfig),
// the stones' effect rows (GemConfigEffects, by entry and level) and the hero's unlock record.
namespace rpg::gem_slots {

inline constexpr int kColours = 4;

// The subtype of colour index i (green 1100 up to gold 1103) and the index of a subtype.
int subtypeOf(int index);
int indexOf(int64_t subtype);
// The colour key of an index ("GEN_TIPS3" green ... "GEN_TIPS6" gold).
const char* colourKey(int index);

// A slot value that names a stone rather than a state.
bool isStone(const Value& slot);
// The pet's slot value of a colour subtype (nil when the pet has no slot of that colour).
Value slotOf(const Value& pet, int64_t subtype);
// The linkage level that opens a pet's locked slot: the level of the pet's last PetLinkAwakeConfig
// row naming the subtype, 0 when none does.
int64_t lockLevel(int64_t petEntry, int64_t subtype);

// A stone's effect row at a level, nil when there is none.
Value effectRow(int64_t entry, int64_t level);
// Whether the stone takes effect only once unlocked (its row's `autoEffect` is 0).
bool needsUnlock(const Item& stone);
// Whether the hero's unlock record holds 1 for the entry.
bool isUnlocked(int64_t entry);
// A stone that needs unlocking and is not unlocked.
bool isLocked(const Item& stone);

// The stones of a colour that the catalogue offers, in display order: built in catalogue order;
// the stones that take effect by themselves keep their places and those that need unlocking fill
// the others, unlocked before locked, each group in catalogue order.
std::vector<Item*> stonesOfColour(int64_t subtype);
// The hero's first stone of an entry, or null.
Item* firstStoneOf(int64_t entry);
// Opens a stone's tips ("shop" source, no pet).
void showStoneTips(Item* stone);

// The quality frame and icon of a stone entry (a preview item's frame, the entry's icon).
struct StoneLook {
    std::string frame;
    std::string icon;
};
StoneLook lookOf(int64_t entry);

}  // namespace rpg::gem_slots
