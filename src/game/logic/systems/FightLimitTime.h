#pragma once
#include <cstdint>
#include <map>

#include "game/logic/systems/FightSystem.h"

namespace rpg {

// The time a battle may last by its kind (opFightType), in milliseconds. A kind without an entry is
// left to its reader's default (the countdown bar counts down from 230000 ms).
inline const std::map<int, int64_t> opFightLimitTime{
    {opFightType::FIGHT_TYPE_CHAMPION, 180000},
    {opFightType::FIGHT_TYPE_PK, 180000},
    {opFightType::FIGHT_TYPE_WORLDBOSS, 120000},
    {opFightType::FIGHT_TYPE_RELIC, 150000},
};

}  // namespace rpg
