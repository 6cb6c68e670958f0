#pragma once
#include <cstdint>
#include <string>

#include "core/Value.h"

namespace rpg {

// The sky tower's combat-force classes, rows keyed 1 to N in class order, each with `minForce` and
// `maxForce` (both included). Empty until SkyTowerRankFrame is made, which reads its file once.
extern Value SkyTowerForceRangeConfig;

namespace skytower {
// The first class, in class order, whose range holds the force; 0 for none.
int forceClassOf(int64_t force);
// The time text of a number of seconds: whole minutes, a colon, the seconds left, unpadded.
std::string timeText(int64_t seconds);
}  // namespace skytower

}  // namespace rpg
