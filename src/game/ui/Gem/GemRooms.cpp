/*
 * Answers lookups about magic stones by subtype: how a kind is shown, its level cap, grade and
 * name texts, upgrade data and the matching stones in the gem store. It keeps no state; each call
 * reads the constant tables here, the data tables or the item system. Grade and name texts both
 * depend on band, which turns a level into a table position.
 */
#include "game/ui/Gem/GemRooms.h"

#include <algorithm>

#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg::gem_rooms {

namespace {
// Indexed by band - 1, so this table and the next need one entry for each band from 1 to 4.
const char* const kGrades[] = {"MAGIC_ROOM_COMMON", "MAGIC_ROOM_GOOD", "MAGIC_ROOM_BETTER", "MAGIC_ROOM_BEST"};
const char* const kStoneNames[] = {"A_COMMON_STONE", "A_GOOD_STONE", "A_BETTER_STONE", "A_BEST_STONE"};
constexpr RoomLook kLooks[] = {
    {opItemSubType::ITEM_TYPE_MAGIC_STONE_GEEN, "MDS_lv", "A_COMMON_STONE", "lime", "GEN_TIPS3"},
    {opItemSubType::ITEM_TYPE_MAGIC_STONE_BULE, "MDS_lan", "A_GOOD_STONE", "cyan", "GEN_TIPS4"},
    {opItemSubType::ITEM_TYPE_MAGIC_STONE_PURPLE, "MDS_zi", "A_BETTER_STONE", "magenta", "GEN_TIPS5"},
    {opItemSubType::ITEM_TYPE_MAGIC_STONE_GOLD, "MDS_jin", "A_BEST_STONE", "orange", "GEN_TIPS6"},
};
}  // namespace

const RoomLook* lookOf(int64_t subtype) {
    for (const RoomLook& l : kLooks)
        if (l.subtype == subtype) return &l;
    return nullptr;
}

int64_t topLevel(int64_t subtype) { return GetDataRow("opMagicStoneConfig", subtype).get("maxLevel").toInteger(); }

int band(int64_t level, int64_t subtype) {
    // 0 marks a level outside 1 to the subtype's cap, and the text functions turn it into an empty
    // string instead of indexing at -1. Level 10 gives band 2 and level 11 band 3, but with a cap
    // of 10 level 11 gives 0.
    if (level < 1 || level > topLevel(subtype)) return 0;
    if (level <= 5) return 1;
    if (level <= 10) return 2;
    if (level <= 15) return 3;
    return 4;
}

std::string gradeText(int64_t level, int64_t subtype) {
    const int b = band(level, subtype);
    return b ? Localize_cns(kGrades[b - 1]) : "";
}

std::string stoneName(int64_t level, int64_t subtype) {
    const int b = band(level, subtype);
    return b ? Localize_cns(kStoneNames[b - 1]) : "";
}

Value upgradeRow(int64_t subtype, int64_t targetLevel) {
    const Value row = GetDataRow("GemExpConfig", subtype).get(targetLevel);
    return row.isTable() ? row : Value();
}

std::vector<Item*> roomStones(int64_t subtype) {
    std::vector<Item*> sorted = ItemSystem::getInstance()->getStore(itemRefStore::Gem)->getItemList();
    // Nulls must go before the sort, whose comparison dereferences both pointers.
    std::erase(sorted, nullptr);
    std::stable_sort(sorted.begin(), sorted.end(), [](const Item* a, const Item* b) {
        const int64_t la = a->getProperty("stone_level").toInteger(), lb = b->getProperty("stone_level").toInteger();
        if (la != lb) return la > lb;
        return a->getEntryId() > b->getEntryId();
    });
    std::vector<Item*> list;
    const Value catalogue = GetDataRow("MagicStoneInstructConfig", subtype).get("magicStone");
    // The catalogue's order comes first and the sort only orders stones within one entry: a level
    // 2 stone of the first entry precedes a level 9 stone of the second. An entry listed twice
    // would list its stones twice.
    for (size_t i = 1; i <= catalogue.len(); ++i) {
        const int64_t entry = catalogue.get(static_cast<int64_t>(i)).toInteger();
        for (Item* stone : sorted)
            if (stone->getRefProperty("ItemEntry").toInteger() == entry &&
                stone->getRefProperty("subtype").toInteger() == subtype)
                list.push_back(stone);
    }
    return list;
}

}  // namespace rpg::gem_rooms
