#pragma once
#include <cstdint>
#include <vector>

#include "game/logic/messages/ItemWire.h"
#include "launch/framework/net/MessageFields.h"

namespace rpg {

// Bodies of the fairies' requests and of their list answer as plain records: the client's message
// classes take their fields from them, and the local game server writes the same records.

// One attribute value of a fairy by its `objectField` id (a current value or a growth ratio).
struct FairyFieldValue {
    int32_t field = 0;
    double value = 0;
    template <class V>
    void fields(V& v) {
        v("field", field);
        v("value", value);
    }
};

// One fairy of the hero: its ids, level and experience, whether it follows the hero, its five skill
// slots (0 for an empty slot), the item ids of the four pieces it wears (0 for none; the pieces
// themselves lie in the worn store), its attributes, and by attribute its current values, growth
// ratios and the rolled ratios waiting for accept or keep (none when no roll waits).
struct FairyInfoBody {
    int32_t id = 0;
    int32_t entryId = 0;
    int32_t level = 0;
    int32_t xp = 0;
    int32_t state = 0;
    std::vector<int32_t> skillList;
    int32_t wuQi = 0;
    int32_t yiFu = 0;
    int32_t touKui = 0;
    int32_t xieZi = 0;
    double strength = 0;
    double intellect = 0;
    double agility = 0;
    double power = 0;
    std::vector<FairyFieldValue> baseProperty;
    std::vector<FairyFieldValue> propertyGrowValue;
    std::vector<FairyFieldValue> remakeProperty;
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("entryId", entryId);
        v("level", level);
        v("xp", xp);
        v("state", state);
        v("skillList", skillList);
        v("wuQi", wuQi);
        v("yiFu", yiFu);
        v("touKui", touKui);
        v("xieZi", xieZi);
        v("strength", strength);
        v("intellect", intellect);
        v("agility", agility);
        v("power", power);
        v("baseProperty", baseProperty);
        v("propertyGrowValue", propertyGrowValue);
        v("remakeProperty", remakeProperty);
    }
};

// Every fairy of the hero (G2C_FAIRY_LIST), sent after the entry and after each change.
struct FairyListBody {
    std::vector<FairyInfoBody> fairyList;
    template <class V>
    void fields(V& v) {
        v("fairyList", fairyList);
    }
};

// A request naming one fairy by its entry (accepting or keeping a roll).
struct FairyEntryBody {
    int32_t fairyEntryId = 0;
    template <class V>
    void fields(V& v) {
        v("fairyEntryId", fairyEntryId);
    }
};

// Re-rolls the growth ratios of a fairy's attributes except the locked ones (`objectField` ids).
struct FairyReformBody {
    int32_t fairyEntryId = 0;
    std::vector<int32_t> lockList;
    template <class V>
    void fields(V& v) {
        v("fairyEntryId", fairyEntryId);
        v("lockList", lockList);
    }
};

// Puts a skill into a slot (1 to 5) of a fairy, or empties the slot (skill 0).
struct FairySetSkillBody {
    int32_t fairyEntryId = 0;
    int32_t pos = 0;
    int32_t skillId = 0;
    template <class V>
    void fields(V& v) {
        v("fairyEntryId", fairyEntryId);
        v("pos", pos);
        v("skillId", skillId);
    }
};

// Lets a fairy follow the hero or stop following (C2G_FAIRY_SET_STATE): `goalState` is an
// `opFairyState` value.
struct FairySetStateBody {
    int32_t goalState = 0;
    int32_t fairyEntryId = 0;
    template <class V>
    void fields(V& v) {
        v("goalState", goalState);
        v("fairyEntryId", fairyEntryId);
    }
};

// Feeds a fairy the listed stacks (C2G_FAIRY_DEVELOP): each the stack's unique id and how many of it.
struct FairyDevelopBody {
    int32_t fairyEntryId = 0;
    std::vector<ItemUseBody> itemList;
    template <class V>
    void fields(V& v) {
        v("fairyEntryId", fairyEntryId);
        v("itemList", itemList);
    }
};

// Puts a piece on a fairy, or takes it off (C2G_FAIRY_ON_EQUIP, C2G_FAIRY_OFF_EQUIP).
struct FairyEquipBody {
    int32_t fairyEntryId = 0;
    int32_t equipId = 0;
    template <class V>
    void fields(V& v) {
        v("fairyEntryId", fairyEntryId);
        v("equipId", equipId);
    }
};

// Exchanges legend powder or diamonds for a piece (C2G_FAIRY_EQUIP_EXCHANGE): `index` is the kind
// of payment, `opFairyExchangeConfig::Powder` or `RMB`.
struct FairyExchangeBody {
    int32_t index = 0;
    template <class V>
    void fields(V& v) {
        v("index", index);
    }
};

// The most a fairy record holds: five skill slots, and one value for each of the four attributes.
inline constexpr size_t kFairySkillSlots = 5;
inline constexpr size_t kFairyMostFairies = 64;

}  // namespace rpg
