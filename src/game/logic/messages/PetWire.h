#pragma once
#include <cstdint>
#include <string>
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

// The pet requests and answers the pet screens exchange with the game server; the client's classes
// (PetGrowthMessages.h, PetEquipMessages.h, PetInteractMessages.h, ServiceRequests.h) take their
// fields from them.

// A request that names one of the hero's pets by its uid.
struct PetIdBody {
    int32_t petId = 0;
    template <class V>
    void fields(V& v) {
        v("petId", petId);
    }
};

// Puts the bag item `itemId` on the pet `petId` (C2G_PET_SET_EQUIP) or takes it off (C2G_PET_OFF_EQUIP).
struct PetEquipAskBody {
    int32_t petId = 0;
    int32_t itemId = 0;
    template <class V>
    void fields(V& v) {
        v("petId", petId);
        v("itemId", itemId);
    }
};

// One pair of the soul-card request: a card entry and how many of it to spend (0 is allowed: a
// plan may name a grade it does not use).
struct SoulFeteItem {
    int32_t entry = 0;
    int32_t count = 0;
    template <class V>
    void fields(V& v) {
        v("entry", entry);
        v("count", count);
    }
};

// Feeds soul cards to a pet (C2G_PET_SOUL_FETE).
struct PetSoulFeteBody {
    int32_t petId = 0;
    std::vector<SoulFeteItem> itemList;
    template <class V>
    void fields(V& v) {
        v("petId", petId);
        v("itemList", itemList);
    }
};

// A pet named by its entry (C2G_PET_BREAK_THROUGH).
struct PetEntryBody {
    int32_t petEntry = 0;
    template <class V>
    void fields(V& v) {
        v("petEntry", petEntry);
    }
};

// A pet broke through: its entry and new level (G2C_PET_BREAK_THROUGH).
struct PetBreakThroughBody {
    int32_t petEntry = 0;
    int32_t breakThroughLevel = 0;
    template <class V>
    void fields(V& v) {
        v("petEntry", petEntry);
        v("breakThroughLevel", breakThroughLevel);
    }
};

// Some fields of one held pet changed (G2C_PET_UPDATE): the record carries only those.
struct PetUpdateBody {
    PetRecordField pet;
    template <class V>
    void fields(V& v) {
        v("pet", pet);
    }
};

// A pet awakened (G2C_PET_ACTIVE_ADVANCE): its uid, entry, new stage and the pet entries of the
// linkages the awakening activated.
struct PetActiveAdvanceBody {
    int32_t petId = 0;
    int32_t petEntry = 0;
    int32_t activeLevel = 0;
    std::vector<int32_t> activated;
    template <class V>
    void fields(V& v) {
        v("petId", petId);
        v("petEntry", petEntry);
        v("activeLevel", activeLevel);
        v("activated", activated);
    }
};

// One pending interaction event: its event id and the item entry it hands out.
struct PetInteractEventField {
    int32_t eventId = 0;
    int32_t itemEntry = 0;
    template <class V>
    void fields(V& v) {
        v("eventId", eventId);
        v("itemEntry", itemEntry);
    }
};

// The free interaction charges, the wait between charges and the pending events
// (G2C_PET_INTERACT_COUNT).
struct PetInteractCountBody {
    int32_t interactCount = 0;
    int32_t interval = 0;
    std::vector<PetInteractEventField> events;
    template <class V>
    void fields(V& v) {
        v("interactCount", interactCount);
        v("interval", interval);
        v("events", events);
    }
};

// Gives a pet `count` of the gift item `itemId` from the props store (C2G_INTIMATE_GIFTS).
struct IntimateGiftsBody {
    int32_t petId = 0;
    int64_t itemId = 0;
    int32_t count = 0;
    template <class V>
    void fields(V& v) {
        v("petId", petId);
        v("itemId", itemId);
        v("count", count);
    }
};

// A one-key run of circle turns (C2G_PET_RECRUIT_HOOP_EX): until the circle stands at `hoopToTurn` or
// the next turn would spend more than `stopWhenCost` diamonds in all.
struct RecruitHoopExBody {
    int32_t hoopToTurn = 0;
    int32_t stopWhenCost = 0;
    template <class V>
    void fields(V& v) {
        v("hoopToTurn", hoopToTurn);
        v("stopWhenCost", stopWhenCost);
    }
};

// A quick recruit of the circle pet `entryId` (C2G_PET_QUICK_RECRUIT), `rtype` one fight or a sweep.
struct QuickRecruitBody {
    int32_t entryId = 0;
    int32_t rtype = 0;
    template <class V>
    void fields(V& v) {
        v("entryId", entryId);
        v("rtype", rtype);
    }
};

// The success rate of advancing a pet into its invite target (G2C_PET_INVITE_ADVANCE), in hundredths
// of a per cent (10000 is 100 %).
struct PetAdvanceRateBody {
    double successRate = 0;
    template <class V>
    void fields(V& v) {
        v("successRate", successRate);
    }
};

// The outcome of an advance (G2C_PET_ADVANCE): 0 failed, 1 the target was already owned and turned
// into soul items, otherwise the entry of the pet got.
struct PetAdvanceResultBody {
    int32_t result = 0;
    template <class V>
    void fields(V& v) {
        v("result", result);
    }
};

// Starts one of a pet's intimacy outings (C2G_PET_INTERACT_EVENT).
struct PetInteractEventBody {
    int32_t petId = 0;
    int32_t eventId = 0;
    template <class V>
    void fields(V& v) {
        v("petId", petId);
        v("eventId", eventId);
    }
};

// What a dialogue event's choice pays: the event's item when the choice gives it (else 0), and the
// choice's coins and diamonds as the table gives them (0 for none).
struct PetChooseArgs {
    int64_t itemEntryId = 0;
    int64_t funds = 0;
    int64_t gold = 0;
    template <class V>
    void fields(V& v) {
        v("itemEntryId", itemEntryId);
        v("funds", funds);
        v("gold", gold);
    }
};

// The player's choice in a dialogue event of a pet's interaction (C2G_PET_INTERACT_CHOOSE).
struct PetInteractChooseBody {
    int32_t petId = 0;
    int32_t chooseId = 0;
    PetChooseArgs args;
    template <class V>
    void fields(V& v) {
        v("petId", petId);
        v("chooseId", chooseId);
        v("args", args);
    }
};

// One field of a pet event answer's arguments: only the fields that apply to the choice are sent
// (`itemEntryId`, `funds`, `gold`), so the arguments travel as name and value pairs.
struct PetEventArg {
    std::string key;
    int64_t value = 0;
    template <class V>
    void fields(V& v) {
        v("key", key);
        v("value", value);
    }
};

// The player's answer to a sudden pet event (C2G_PET_BURST_EVENT): the pet, the choice and what the
// choice pays. A fight choice is sent again with empty arguments once the formation is confirmed.
struct PetBurstEventBody {
    int32_t petEntry = 0;
    int32_t chooseId = 0;
    std::vector<PetEventArg> args;
    template <class V>
    void fields(V& v) {
        v("petEntry", petEntry);
        v("chooseId", chooseId);
        v("args", args);
    }
};

// Another player's linkage map of one of their pets (C2G_PET_ACTIVE_INFO asks, G2C_PET_ACTIVE_INFO
// answers): its levels in order from level 1, each with its friend records (the friend's entry, 1
// when the player owns it, its awakening stage, 0 when not owned, and the stage the level needs).
struct PetActiveAskBody {
    uint32_t roleId = 0;
    int32_t petEntry = 0;
    template <class V>
    void fields(V& v) {
        v("roleId", roleId);
        v("petEntry", petEntry);
    }
};
struct PetActiveFriendField {
    int32_t entry = 0;
    int32_t owned = 0;
    int32_t stage = 0;
    int32_t need = 0;
    template <class V>
    void fields(V& v) {
        v("entry", entry);
        v("owned", owned);
        v("stage", stage);
        v("need", need);
    }
};
struct PetActiveLevelField {
    std::vector<PetActiveFriendField> friends;
    template <class V>
    void fields(V& v) {
        v("friends", friends);
    }
};
struct PetActiveInfoBody {
    uint32_t roleId = 0;
    int32_t petEntry = 0;
    std::vector<PetActiveLevelField> levels;
    template <class V>
    void fields(V& v) {
        v("roleId", roleId);
        v("petEntry", petEntry);
        v("levels", levels);
    }
};

}  // namespace rpg
