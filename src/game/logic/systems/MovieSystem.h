#pragma once
#include "game/logic/GameSystem.h"

namespace rpg {

// The cut-scene player. The HUD and quests issues fill it in.
class MovieSystem : public GameSystem {
    RPG_CLASS(MovieSystem)
};

}  // namespace rpg
