#pragma once
#include "game-server/World.h"

namespace rpg::tools {

// The siege map's state of siege-map.csv and siege-top.csv (MONSTER_SIEGE_STATE with `inside` 1):
// sent when the hero enters the siege.
void announceSiegeMap(Answer& a);

}  // namespace rpg::tools
