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

}  // namespace rpg
