#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/logic/messages/GameWire.h"
#include "launch/framework/net/MessageFields.h"

namespace rpg {

// Bodies of the item store answers as plain records: the client's message classes take their
// fields from them, and the local game server writes the same records.

// A number field of an item (`count` aside: `statue`, `store`, `equip_quality`, `equip_star`,
// `enhance_level`, `take_effect`, `source`, `owner_id`, `base_value`, `promote_grade` ...): a name
// and a 64-bit real, as the hero's number fields travel.
using ItemNumberField = HeroNumberField;
// A table field of an item (`append_value1` to `append_value3`, `equip_build`, `equip_gems`,
// `finalPromote`), in the saved-table text form (docs/table-text.md).
struct ItemTableField {
    std::string name;
    String64k text;
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("text", text);
    }
};
// One item: its id (above 0), its entry, its count and its other fields.
struct ItemRecordField {
    int32_t id = 0;
    int32_t entry = 0;
    int32_t count = 0;
    std::vector<ItemNumberField> numbers;
    std::vector<ItemTableField> tables;
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("entry", entry);
        v("count", count);
        v("numbers", numbers);
        v("tables", tables);
    }
};

// A store's whole content (the bag at the game's entry, a store re-sent).
struct ItemStoreBody {
    int32_t store = 0;
    std::vector<ItemRecordField> items;
    template <class V>
    void fields(V& v) {
        v("store", store);
        v("items", items);
    }
};
// One item added or changed; `gain` 1 when the hero has just gained it.
struct ItemUpdateBody {
    int32_t store = 0;
    uint8_t gain = 0;
    ItemRecordField item;
    template <class V>
    void fields(V& v) {
        v("store", store);
        v("gain", gain);
        v("item", item);
    }
};
// One item gone from a store.
struct ItemDeleteBody {
    int32_t store = 0;
    int32_t id = 0;
    template <class V>
    void fields(V& v) {
        v("store", store);
        v("id", id);
    }
};

// Several items changed at once (a piece moved between stores, cards spent): the items added or
// changed and the items gone, applied together or not at all.
struct ItemChangeBody {
    std::vector<ItemUpdateBody> updated;
    std::vector<ItemDeleteBody> removed;
    template <class V>
    void fields(V& v) {
        v("updated", updated);
        v("removed", removed);
    }
};

// A piece identified at the hero's request: its store and its fields as they now stand.
struct EquipIdentifyBody {
    int32_t store = 0;
    ItemRecordField item;
    template <class V>
    void fields(V& v) {
        v("store", store);
        v("item", item);
    }
};

// The bag's requests, whose answers are the store changes above.

// Uses `count` items of the stack `id` (C2G_ITEM_USE).
struct ItemUseBody {
    int32_t id = 0;
    int32_t count = 0;
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("count", count);
    }
};

// Uses (`itemUseType` 2) or composes (1) the super item `itemUID`, spending `itemUseCount` of it
// (C2G_ITEM_USE_EX).
struct ItemUseExBody {
    int32_t itemUID = 0;
    int32_t itemUseCount = 0;
    int32_t itemUseType = 0;
    template <class V>
    void fields(V& v) {
        v("itemUID", itemUID);
        v("itemUseCount", itemUseCount);
        v("itemUseType", itemUseType);
    }
};

// Identifies the unidentified piece `itemId` (C2G_EQUIP_IDENTIFY).
struct EquipIdentifyAskBody {
    int32_t itemId = 0;
    template <class V>
    void fields(V& v) {
        v("itemId", itemId);
    }
};

// One stack of a sale to the trading post: the item's id and how many of it.
struct ItemSellField {
    int32_t id = 0;
    int32_t count = 0;
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("count", count);
    }
};

// A sale to the trading post (C2G_ITEM_TRADE_BUY, named from the post's side: the post buys): the
// stacks sold and the deal type of the page that sold them. Its second form sells one stack with an
// empty list: `item_entryId` the stack's id (above 0) and `count`.
struct ItemTradeBuyBody {
    std::vector<ItemSellField> sellList;
    int32_t itemType = 0;
    int32_t item_entryId = 0;
    int32_t count = 0;
    template <class V>
    void fields(V& v) {
        v("sellList", sellList);
        v("itemType", itemType);
        v("item_entryId", item_entryId);
        v("count", count);
    }
};

}  // namespace rpg
