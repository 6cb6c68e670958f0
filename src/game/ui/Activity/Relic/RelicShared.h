#pragma once
#include <cstdint>
#include <string>

#include "game/logic/Defines.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/MapActivities.h"

namespace rpg {

// The relic object, or null before the entry announced it.
inline RelicActivity* relicActivity() { return GetActivityAs<RelicActivity>(ActivityDefine::Relic); }

// The amount of a product: the coin icon for entry 1, else the material's coloured name, then the
// amount.
std::string relicProductText(int64_t entry, const std::string& amount);

}  // namespace rpg
