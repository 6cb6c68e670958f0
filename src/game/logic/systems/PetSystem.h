#pragma once
#include "game/logic/GameSystem.h"

namespace rpg {

// The hero's pets. The pet issues fill it in.
class PetSystem : public GameSystem {
    RPG_CLASS(PetSystem)
};

}  // namespace rpg
