#pragma once
#include <cstdint>
#include <string>

#include "game/logic/systems/PetSystem.h"

namespace rpg::pet_look {

// The looks every pet window gives a pet by its PetConfig row.

// The type icon of a `Type` (strength, intellect, agility); the empty name for another type.
inline std::string typeIcon(int64_t type) {
    switch (type) {
        case opPetType::strength: return "liLiang";
        case opPetType::intellect: return "zhiLi";
        case opPetType::agility: return "minJie";
        default: return {};
    }
}

// A `Quality`'s name colour (PetQualityColor; navajowhite, the gray one, for any other quality) and
// plate picture (gray for any other quality).
struct Quality {
    const char* color;
    const char* plate;
};
inline Quality quality(int64_t q) {
    static const char* const kPlates[] = {"pinZhi_hui", "pinZhi_lv", "pinZhi_lan", "pinZhi_zi", "pinZhi_jin"};
    const bool known = q >= opPetQuality::gray && q <= opPetQuality::gold;
    return {known ? PetQualityColor(q) : PetQualityColor(opPetQuality::gray), kPlates[known ? q - 1 : 0]};
}

// The plate picture of a row: "02" in front for a pet whose `special` is not 1.
inline std::string plate(int64_t q, int64_t special) {
    const std::string picture = quality(q).plate;
    return special == 1 ? picture : "02" + picture;
}

}  // namespace rpg::pet_look
