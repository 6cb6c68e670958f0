/*
 * Holds the small calculations and lookups that the zone's windows build on. The functions keep no
 * state: each reads the clock, the data tables or its arguments when called, and the milestone
 * ones return 0 or an empty table when nothing fits.
 */
#include "game/ui/Activity/AbsoZone/AbsoZoneShared.h"

#include <cmath>

#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/systems/AbsoZone.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Activity/Champion/ChampionMilestones.h"

namespace rpg::abso_zone {

AbsoZoneActivity* zone() { return GetActivityAs<AbsoZoneActivity>(ActivityDefine::AbsoZone); }

int64_t weekNow() {
    const LocalDate d = localDateOf(GetServerTime()).value_or(LocalDate{});
    return get_week_time(d.weekDay, d.hour, d.minute, d.second);
}

// Rounds up, so a target of 100 at 97.2 gives 3 and the count reaches 0 only once the target is
// reached. A negative span means no upper limit; with a span of 2 the same call gives 2.
int64_t secondsLeft(int64_t target, double now, int64_t span) {
    int64_t left = static_cast<int64_t>(std::ceil(static_cast<double>(target) - now));
    if (left < 0) left = 0;
    if (span >= 0 && left > span) left = span;
    return left;
}

std::string countdownLine(const char* key, int64_t seconds) {
    return Localize_cns(key) + " " + simple_transform_time(seconds).second.hms();
}

void askMilestones(const std::string& exciteType) { milestones::askList(exciteType); }

// The keys of `states` are row indexes of AbsoZoneExcite. If the rows in state CANNOT_GET have
// layers 30 and 20, the result is 20, in whatever order the table yields them. A best of 0 stands
// for none found yet.
int64_t nearestUnreachedLayer(const Value& states) {
    const Table* t = states.tablePtr();
    if (!t) return 0;
    int64_t best = 0;
    for (const auto& [index, state] : *t) {
        if (!state.isNumber() || state.toInteger() != milestones::CANNOT_GET) continue;
        const Value row = GetDataRow("AbsoZoneExcite", index);
        if (!row.isTable()) continue;
        const int64_t layer = row.get("layer").toInteger();
        if (best == 0 || layer < best) best = layer;
    }
    return best;
}

Value milestoneRows(const std::string& table) {
    Value rows = Value::table();
    for (int64_t k = 1;; ++k) {
        const Value row = GetDataRow(table, Value(k));
        // Rows 1, 2 and 4 give only the first two, so a table has to be numbered from 1 without
        // holes.
        if (!row.isTable()) break;
        rows.push(row);
    }
    return rows;
}

}  // namespace rpg::abso_zone
