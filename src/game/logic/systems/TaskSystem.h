#pragma once
#include "game/logic/GameSystem.h"

namespace rpg {

// The hero's quests. The quests issue fills it in.
class TaskSystem : public GameSystem {
    RPG_CLASS(TaskSystem)
};

}  // namespace rpg
