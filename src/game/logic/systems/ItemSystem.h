#pragma once
#include "game/logic/GameSystem.h"

namespace rpg {

// The hero's items and bag. The items issue fills it in.
class ItemSystem : public GameSystem {
    RPG_CLASS(ItemSystem)
};

}  // namespace rpg
