/*
 * Describes the equipment stones for the workshop: which kinds are listed, which entries each kind
 * has, which stones the player holds and what a stone composes into. The array in listedKinds sets
 * the order for everything else: kindPosition turns a subtype into its place there, and heldByKind
 * uses that place to choose a group. Reordering the array therefore reorders the groups too. Apart
 * from that fixed array nothing is kept, and each call reads the tables and the store anew.
 */
#include "game/logic/systems/EquipStones.h"

#include <algorithm>

#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"

namespace rpg::equip_stones {

const std::array<StoneKind, 11>& listedKinds() {
    using namespace opItemSubType;
    // Static, so the reference handed out stays valid after the call.
    static const std::array<StoneKind, 11> kinds = {{
        {ITEM_SUB_TYPE_EQUIP_DEF_STONE, "EQUIP_DEF_STONE", "zongSeBaoShi", "item_60130"},
        {ITEM_SUB_TYPE_EQUIP_NDEF_STONE, "EQUIP_NDEF_STONE", "zongSeBaoShi_b", "item_60210"},
        {ITEM_SUB_TYPE_EQUIP_SPEED_STONE, "EQUIP_SPEED_STONE", "ziSeBaoShi", "item_60100"},
        {ITEM_SUB_TYPE_EQUIP_CRITICAL_STONE, "EQUIP_CRITICAL_STONE", "yinSeBaoShi", "item_60110"},
        {ITEM_SUB_TYPE_EQUIP_CRI_ATT_STONE, "EQUIP_CRI_ATT_STONE", "jinSeBaoShi", "item_60150"},
        {ITEM_SUB_TYPE_EQUIP_NCRI_STONE, "EQUIP_NCRI_STONE", "yinSeBaoShi_b", "item_60200"},
        {ITEM_SUB_TYPE_EQUIP_DODGE_STONE, "EQUIP_DODGE_STONE", "qingSeBaoShi", "item_60180"},
        {ITEM_SUB_TYPE_EQUIP_BOUND_STONE, "EQUIP_BOUND_STONE", "qingSeBaoShi_b", "item_60240"},
        {ITEM_SUB_TYPE_EQUIP_SILENT_STONE, "EQUIP_SILENT_STONE", "ziLanBaoBhi", "item_60170"},
        {ITEM_SUB_TYPE_EQUIP_NSILENT_STONE, "EQUIP_NSILENT_STONE", "ziSeBaoShi_b", "item_60190"},
        {ITEM_SUB_TYPE_EQUIP_DECRI_STONE, "EQUIP_DECRI_STONE", "jinSeBaoShi_b", "item_60220"},
    }};
    return kinds;
}

// Positions start at 1, which leaves 0 free to mean "not listed" and lets heldByKind use the
// result directly as a condition.
int kindPosition(int64_t subtype) {
    const auto& kinds = listedKinds();
    for (size_t k = 0; k < kinds.size(); ++k)
        if (kinds[k].subtype == subtype) return static_cast<int>(k) + 1;
    return 0;
}

std::vector<int64_t> entriesOf(int subtype) {
    std::vector<std::pair<int64_t, int64_t>> found;  // level, entry
    if (const Table* rows = GetDataTable("ItemConfig").tablePtr())
        for (const auto& [key, row] : *rows)
            if (row.get("subtype").toInteger() == subtype && row.get("type").toInteger() == opItemType::ITEM_TYPE_EQUIP_STONE)
                found.push_back({row.get("level").toInteger(), row.get("ItemEntry").toInteger()});
    // Sorts by level alone; being stable, it leaves entries of equal level in the order the table
    // gave them.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int64_t> entries;
    for (const auto& [level, entry] : found) entries.push_back(entry);
    return entries;
}

int64_t entryLevel(const Value& entry) {
    return ItemSystem::getInstance()->getItemTemplateInfo(entry).get("level").toInteger();
}

std::vector<std::pair<int, std::vector<Item*>>> heldByKind() {
    // Each stone's level is read once, not at every comparison.
    std::vector<std::vector<std::pair<int64_t, Item*>>> groups(listedKinds().size());
    // A stone of an unlisted kind gets position 0 and is passed over. Otherwise the position less
    // one is the group's index: the second listed kind goes into groups[1].
    for (Item* item : ItemSystem::getInstance()->getStoreItemList(itemRefStore::EquipStone))
        if (const int k = kindPosition(item->getRefProperty("subtype").toInteger()))
            groups[static_cast<size_t>(k - 1)].emplace_back(item->getRefProperty("level").toInteger(), item);
    std::vector<std::pair<int, std::vector<Item*>>> held;
    for (size_t k = 0; k < groups.size(); ++k) {
        if (groups[k].empty()) continue;
        std::stable_sort(groups[k].begin(), groups[k].end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        // The levels served only the sort and are dropped here. The pointers are those of the
        // store's items, not copies, so the result is usable only while those items exist.
        std::vector<Item*> stones;
        stones.reserve(groups[k].size());
        for (const auto& [level, item] : groups[k]) stones.push_back(item);
        // The number paired with each group is the kind's subtype, not its position.
        held.push_back({listedKinds()[k].subtype, std::move(stones)});
    }
    return held;
}

// Anything but a table becomes nil, so callers have a single case to test for.
Value compoundRow(const Value& source) {
    const Value row = GetDataRow("StoneCompoundsConfig", source);
    return row.isTable() ? row : Value();
}

}  // namespace rpg::equip_stones
