#pragma once
#include <cstdint>
#include <vector>

#include "game/logic/messages/ItemWire.h"
#include "launch/framework/net/MessageFields.h"

namespace rpg {

// Bodies of the wing's requests and of its record answer as plain records: the client's message
// classes take their fields from them, and the local game server writes the same records.

// The hero's whole wing record (G2C_WING_INFO): whether it is active, its level, the look last set
// and whether it is worn (`state`, opWingState), the four common and six advanced skill slots (0 for
// an empty slot), the advanced slots opened, the unlocked skills and looks, and its four attributes.
struct WingInfoBody {
    uint8_t isActive = 0;
    int32_t level = 0;
    int32_t currentModel = 0;
    int32_t state = 0;
    std::vector<int32_t> skillList;
    std::vector<int32_t> advancedSkillList;
    int32_t skillSlot = 0;
    std::vector<int32_t> unlockSkillList;
    std::vector<int32_t> unlockModelList;
    double strength = 0;
    double intellect = 0;
    double agility = 0;
    double power = 0;
    template <class V>
    void fields(V& v) {
        v("isActive", isActive);
        v("level", level);
        v("currentModel", currentModel);
        v("state", state);
        v("skillList", skillList);
        v("advancedSkillList", advancedSkillList);
        v("skillSlot", skillSlot);
        v("unlockSkillList", unlockSkillList);
        v("unlockModelList", unlockModelList);
        v("strength", strength);
        v("intellect", intellect);
        v("agility", agility);
        v("power", power);
    }
};

// Feeds the wing the listed stacks (C2G_WING_DEVELOP): each the stack's unique id and how many of it.
struct WingDevelopBody {
    std::vector<ItemUseBody> itemList;
    template <class V>
    void fields(V& v) {
        v("itemList", itemList);
    }
};

// Wears (`state` On) the look `modelId`, or takes the wing off (Off) (C2G_WING_SET_STATE).
struct WingSetStateBody {
    int32_t state = 0;
    int32_t modelId = 0;
    template <class V>
    void fields(V& v) {
        v("state", state);
        v("modelId", modelId);
    }
};

// The four common skills chosen (C2G_WING_SET_SKILL): slots 1 to 4, 0 for an empty slot.
struct WingSetSkillBody {
    std::vector<int32_t> skillList;
    template <class V>
    void fields(V& v) {
        v("skillList", skillList);
    }
};

// Implants an advanced skill (C2G_WING_IMPLANT_SKILL): with the book `itemUId` (`implantType` item of
// opWingSkillImplantType) or, once the skill is unlocked, without one (`skill`, `itemUId` 0).
struct WingImplantSkillBody {
    int32_t itemUId = 0;
    int32_t implantType = 0;
    int32_t skillId = 0;
    template <class V>
    void fields(V& v) {
        v("itemUId", itemUId);
        v("implantType", implantType);
        v("skillId", skillId);
    }
};

// A new library of the skill-book board (C2G_WING_SKILL_LOTTERY_LIB), paid as `freshType` says
// (opWingSkillBookLib).
struct WingSkillLotteryLibBody {
    int32_t freshType = 0;
    template <class V>
    void fields(V& v) {
        v("freshType", freshType);
    }
};

// One spin of the board (C2G_WING_SKILL_LOTTERY), paid as `type` says (opWingSkillBookLotteryType).
struct WingSkillLotteryBody {
    int32_t type = 0;
    template <class V>
    void fields(V& v) {
        v("type", type);
    }
};

// Turns `count` books of the stack `itemId` into energy (C2G_WING_SKILL_BOOK_ENERGY).
struct WingSkillBookEnergyBody {
    int32_t itemId = 0;
    int32_t count = 0;
    template <class V>
    void fields(V& v) {
        v("itemId", itemId);
        v("count", count);
    }
};

// One cell of the board's library: its number and the book's item entry.
struct WingBookCellBody {
    int32_t cell = 0;
    int32_t entry = 0;
    template <class V>
    void fields(V& v) {
        v("cell", cell);
        v("entry", entry);
    }
};

// The board's library (G2C_WING_SKILL_BOOK_LIB): no cells while there is none.
struct WingSkillBookLibBody {
    std::vector<WingBookCellBody> cells;
    template <class V>
    void fields(V& v) {
        v("cells", cells);
    }
};

// The most cells a library answer may carry; the board has eighteen.
inline constexpr size_t kWingBookLibCap = 64;

// The most slots a record can hold: four common skills and six advanced ones.
inline constexpr size_t kWingCommonSlots = 4;
inline constexpr size_t kWingAdvancedSlots = 6;

}  // namespace rpg
