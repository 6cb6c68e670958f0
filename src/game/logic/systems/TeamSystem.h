#pragma once
#include "game/logic/GameSystem.h"

namespace rpg {

// The hero's team. The teams issue fills it in.
class TeamSystem : public GameSystem {
    RPG_CLASS(TeamSystem)
};

}  // namespace rpg
