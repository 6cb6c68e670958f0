#pragma once
#include <array>

#include "game/logic/Defines.h"

namespace rpg {

// The four equipment slots of a pet, in screen order: the pet record's field that holds the worn
// item, the control prefix of the pet screen's slot (also the slot key of the equipment tip check),
// the word inside the control names and the slot's item type.
struct PetEquipSlot {
    const char* field;
    const char* prefix;
    const char* word;
    int itemType;
};

inline constexpr std::array<PetEquipSlot, 4> kPetEquipSlots{{
    {"weapon_item", "equip_wuQi", "wuQi", opItemType::ITEM_TYPE_WEAPON},
    {"cloth_item", "equip_yiFu", "yiFu", opItemType::ITEM_TYPE_CLOTH},
    {"cap_item", "equip_touKui", "touKui", opItemType::ITEM_TYPE_CAP},
    {"shoe_item", "equip_xieZi", "xieZi", opItemType::ITEM_TYPE_SHOE},
}};

}  // namespace rpg
