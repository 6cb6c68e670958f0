#pragma once
#include <cstdint>
#include <string>

#include "core/Value.h"

namespace rpg {

class AbsoZoneActivity;

// What the abso zone's windows share: the zone's object, the clock read as a week position, the
// countdown arithmetic and the milestone tables.
namespace abso_zone {

AbsoZoneActivity* zone();
// The week position of the server time on the local calendar (seconds from Sunday 00:00:00).
int64_t weekNow();
// ceil(target - now), not below 0 and, with `span`, not above it.
int64_t secondsLeft(int64_t target, double now, int64_t span = -1);
// The text of `key`, a blank and the seconds as hh:mm:ss: the lobby's and the battle screen's clocks.
std::string countdownLine(const char* key, int64_t seconds);
// Asks for a milestone list (C2G_EXCITE_DATA).
void askMilestones(const std::string& exciteType);
// The lowest `layer` among the milestones in state 0 that have a row of AbsoZoneExcite; 0 for none.
int64_t nearestUnreachedLayer(const Value& states);
// The rows of a milestone table from the first on, in order, up to the first gap.
Value milestoneRows(const std::string& table);

}  // namespace abso_zone

}  // namespace rpg
