#pragma once
#include <array>
#include <string>

#include "engine/ui/Colors.h"
#include "game/logic/Defines.h"

namespace rpg {

// The six equipment parts of a pet, in the order of an awakening row's `equip` list: the pet
// record's field that holds the worn piece, the slot word of the control names and the part's item
// type.
struct PetEquipSlotField {
    const char* field;
    const char* word;
    int itemType;
};

inline constexpr std::array<PetEquipSlotField, 6> kPetEquipParts{{
    {"cap_item", "touKui", opItemType::ITEM_TYPE_CAP},
    {"weapon_item", "wuQi", opItemType::ITEM_TYPE_WEAPON},
    {"cloth_item", "yiFu", opItemType::ITEM_TYPE_CLOTH},
    {"belt_item", "jieZhi", opItemType::ITEM_TYPE_BELT},
    {"shoe_item", "xieZi", opItemType::ITEM_TYPE_SHOE},
    {"neck_item", "xiangLiang", opItemType::ITEM_TYPE_NECK},
}};

inline const PetEquipSlotField* petEquipSlotOfType(int itemType) {
    for (const PetEquipSlotField& part : kPetEquipParts)
        if (part.itemType == itemType) return &part;
    return nullptr;
}

// How an equipment quality code (`opEquipQuality`) shows: its frame and its name colour. A code
// outside the five shows as White.
namespace equip_look {
struct Look {
    const char* frame;
    const char* color;
};
inline Look look(int64_t quality) {
    switch (quality) {
        case opEquipQuality::Bule: return {"kuang_2", "lime"};
        case opEquipQuality::Gold: return {"kuang_3", "cyan"};
        case opEquipQuality::Orange: return {"kuang_5", "orange"};
        case opEquipQuality::Green: return {"kuang_4", "magenta"};
        default: return {"kuang_1", "navajowhite"};
    }
}
inline ui::Color nameColor(int64_t quality) { return ui::colorByName(look(quality).color); }
inline std::string frame(int64_t quality) { return look(quality).frame; }
}  // namespace equip_look

}  // namespace rpg
