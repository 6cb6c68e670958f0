#pragma once
#include <cstdint>
#include <vector>

#include "game/logic/messages/ItemWire.h"

namespace rpg {

// Bodies of the pet roster and formation answers as plain records: the client's message classes
// take their fields from them, and the local game server writes the same records.

// One owned pet: its uid (above 0), its PetConfig entry, its number fields (`quality`, `level`,
// `combateForce`, `intimate`, `maxIntimateRecord`, `lover`, the attributes `strength` ... `debuff_dec`),
// its texts (`name`) and its table fields (`skill_table`, `magicStoneActiveList`) in the saved-table
// text form (docs/table-text.md).
struct PetRecordField {
    int32_t id = 0;
    int32_t entry = 0;
    std::vector<HeroNumberField> numbers;
    std::vector<HeroTextField> texts;
    std::vector<ItemTableField> tables;
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("entry", entry);
        v("numbers", numbers);
        v("texts", texts);
        v("tables", tables);
    }
};

// The hero's whole roster (at the game's entry, and re-sent whenever the server sees fit).
struct PetListBody {
    std::vector<PetRecordField> pets;
    template <class V>
    void fields(V& v) {
        v("pets", pets);
    }
};

// One stored battle queue: its `BattleQueueType` and its six pet entries (0: an empty slot).
// A stage's first clearer: who, and the replay of that fight (its id and the owner's role id).
struct CampaignFirstPassBody {
    int32_t campaignId = 0;
    std::string name;
    uint32_t videoId = 0;
    uint32_t roleId = 0;
    template <class V>
    void fields(V& v) {
        v("campaignId", campaignId);
        v("name", name);
        v("videoId", videoId);
        v("roleId", roleId);
    }
};

struct CampaignArrayBody {
    int32_t queueType = 0;
    std::vector<int32_t> array;
    template <class V>
    void fields(V& v) {
        v("queueType", queueType);
        v("array", array);
    }
};

}  // namespace rpg
