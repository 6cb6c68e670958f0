#pragma once
#include "game-server/World.h"

namespace rpg::tools {

// The siege map's state of siege-map.csv and siege-top.csv (MONSTER_SIEGE_STATE with `inside` 1),
// sent when the hero enters the siege, and the battle against the round's boss while it is up.
// Nothing is told while another battle of the role runs or without a line-up.
void enterSiegeMap(Answer& a);

}  // namespace rpg::tools
