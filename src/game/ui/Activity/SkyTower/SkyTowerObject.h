#pragma once
#include "game/logic/Defines.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/MapActivities.h"

namespace rpg::skytower {

// The sky tower object, or null while the tower is not announced.
inline SkyTowerActivity* object() { return GetActivityAs<SkyTowerActivity>(ActivityDefine::SkyTower); }

}  // namespace rpg::skytower
