/*
 * Answers questions about magic stones and their slots from the pet's data, the config tables, the
 * hero's save record and the Gem store, keeping no state of its own. Unlocking is decided in
 * layers: effectRow feeds needsUnlock, isUnlocked reads the save record, and isLocked combines
 * both. stonesOfColour uses that result to order the stones it lists.
 */
#include "game/ui/Common/GemSlots.h"

#include <algorithm>

#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/RoleSystem.h"

namespace rpg::gem_slots {

// Indexes count from 1, hence the shift by one: index 1 gives the first subtype. indexOf reverses
// this and checks no range.
int subtypeOf(int index) { return opItemSubType::ITEM_TYPE_MAGIC_STONE_BEGIN - 1 + index; }

int indexOf(int64_t subtype) { return static_cast<int>(subtype - opItemSubType::ITEM_TYPE_MAGIC_STONE_BEGIN + 1); }

const char* colourKey(int index) {
    static const char* const kKeys[] = {"GEN_TIPS3", "GEN_TIPS4", "GEN_TIPS5", "GEN_TIPS6"};
    // An index outside 1 to kColours gives an empty key instead of reading past the array.
    return index >= 1 && index <= kColours ? kKeys[index - 1] : "";
}

bool isStone(const Value& slot) { return slot.isNumber() && slot.toInteger() > opPetMagicStoneStatus::Active; }

Value slotOf(const Value& pet, int64_t subtype) { return pet.get("magicStoneActiveList").get(subtype); }

int64_t lockLevel(int64_t petEntry, int64_t subtype) {
    int64_t level = 0;
    if (const Table* rows = GetDataRow("PetLinkAwakeConfig", petEntry).tablePtr())
        for (const auto& [unused, row] : *rows)
            if (row.get("magicStone").toInteger() == subtype) level = row.get("level").toInteger();
    return level;
}

Value effectRow(int64_t entry, int64_t level) { return GetDataRow("GemConfigEffects", entry).get(level); }

bool needsUnlock(const Item& stone) {
    const Value row = effectRow(stone.getRefProperty("ItemEntry").toInteger(), stone.getProperty("stone_level").toInteger());
    // A stone without an effect row counts as needing no unlock.
    return row.isTable() && row.get("autoEffect").toInteger() == 0;
}

bool isUnlocked(int64_t entry) {
    const Value record = getSaveRecord(opSaveRecordKey::magicStoneEffectList);
    // A missing record, a missing entry or a value other than 1 all mean not unlocked.
    return record.isTable() && record.get(entry).isNumber() && record.get(entry).toInteger() == 1;
}

bool isLocked(const Item& stone) {
    return needsUnlock(stone) && !isUnlocked(stone.getRefProperty("ItemEntry").toInteger());
}

std::vector<Item*> stonesOfColour(int64_t subtype) {
    std::vector<Item*> list;
    const Value catalogue = GetDataRow("MagicStoneInstructConfig", subtype).get("magicStone");
    const std::vector<Item*> stones = ItemSystem::getInstance()->getStore(itemRefStore::Gem)->getItemList();
    // The catalogue is the outer loop, so its order rules; several stones of one entry stay
    // together in store order.
    for (size_t i = 1; i <= catalogue.len(); ++i) {
        const int64_t entry = catalogue.get(static_cast<int64_t>(i)).toInteger();
        for (Item* stone : stones)
            if (stone && stone->getRefProperty("ItemEntry").toInteger() == entry &&
                stone->getRefProperty("subtype").toInteger() == subtype)
                list.push_back(stone);
    }
    // The places of the stones that need unlocking take those stones again, unlocked ones first.
    std::vector<size_t> places;
    std::vector<Item*> waking;
    for (size_t i = 0; i < list.size(); ++i)
        if (needsUnlock(*list[i])) {
            places.push_back(i);
            waking.push_back(list[i]);
        }
    // The partition is stable, so each group keeps its order. For A (automatic), B (locked), C
    // (unlocked), the places are 1 and 2, B and C become C and B, and the list ends as A, C, B.
    std::stable_partition(waking.begin(), waking.end(), [](const Item* stone) { return !isLocked(*stone); });
    for (size_t k = 0; k < places.size(); ++k) list[places[k]] = waking[k];
    return list;
}

Item* firstStoneOf(int64_t entry) {
    for (Item* stone : ItemSystem::getInstance()->getStore(itemRefStore::Gem)->getItemList())
        if (stone && stone->getRefProperty("ItemEntry").toInteger() == entry) return stone;
    return nullptr;
}

void showStoneTips(Item* stone) {
    if (!stone) return;
    ItemSystem::getInstance()->showItemHint(
        Value::record({{"logicItem", Value(static_cast<Object*>(stone))}, {"petInfo", Value()}, {"source", "shop"}}));
}

StoneLook lookOf(int64_t entry) {
    const ItemPtr preview = Item::New(Value::record({{"entry", entry}}));
    // If no preview can be made, the look is the plain frame with no icon.
    if (!preview) return {"kuang_1", ""};
    return {ItemSystem::getInstance()->getImageName(*preview).image,
            GetItemImageNameByEntryId(preview->getRefProperty("ItemEntry")).image};
}

}  // namespace rpg::gem_slots
