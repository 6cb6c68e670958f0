#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Value.h"

namespace rpg {
class Item;
}

// The stone rooms as the rooms window and the room upgrade read them: each colour's top level
// (opMagicStoneConfig), the bands of a level (1-5, 6-10, 11-15, 16 to the top), the upgrade row of a
// target level (GemExpConfig by colour, then level) and the player's stones of a room.
namespace rpg::gem_rooms {

// A colour's emblem, stone name key, title colour and title key ("MDS_lv", "A_COMMON_STONE", lime,
// "GEN_TIPS3" for green ... "MDS_jin", "A_BEST_STONE", orange, "GEN_TIPS6" for gold), or null.
struct RoomLook {
    int subtype;
    const char* emblem;
    const char* stoneKey;
    const char* color;
    const char* titleKey;
};
const RoomLook* lookOf(int64_t subtype);

// The room's top level of a colour subtype, 0 when the table has none.
int64_t topLevel(int64_t subtype);
// The band of a level, 1 to 4, or 0 for 0, a negative level or one above the colour's top.
int band(int64_t level, int64_t subtype);
// The grade text of a room level ("MAGIC_ROOM_COMMON" ... "MAGIC_ROOM_BEST"), "" outside the bands.
std::string gradeText(int64_t level, int64_t subtype);
// The stone name of a level ("A_COMMON_STONE" ... "A_BEST_STONE"), "" outside the bands.
std::string stoneName(int64_t level, int64_t subtype);
// The upgrade row of a colour's target level, nil when there is none.
Value upgradeRow(int64_t subtype, int64_t targetLevel);
// The player's stones of a room: those of the colour whose entry stands in the colour's list of
// MagicStoneInstructConfig, grouped by that list's order and, within an entry, by stone level and
// then entry from high to low.
std::vector<Item*> roomStones(int64_t subtype);

}  // namespace rpg::gem_rooms
