#pragma once
#include <cstdint>
#include <functional>

#include <string>

#include "core/Value.h"

namespace rpg {

class BrokenHistoryActivity;
class TeamSystem;

// What the chaos world's area popup and room list share on the entry road.
namespace chaos_entry {

BrokenHistoryActivity* field();
TeamSystem* team();
// The number a control name ends with ("menu3" -> 3), 0 when none.
int trailingNumber(const std::string& name);
// The death penalty runs: `robberPunishTime` is set and the server time is not past it.
bool penaltyRunning();
// The level check of the field team flow: in a team, any member below `level` shows "HUNDUNSHIJIE16";
// alone, the hero below it shows "HUNDUNSHIJIE6" with the level. False when it refused.
bool checkLevel(int64_t level);
// The field team flow: the key (silent), the level, then in a team the team mark, the captain's
// C2G_DAILY_ENTER_NOTICE and `openTeamRoom`; alone the open-team list and its query. False when a
// check stopped it.
bool openTeamFlow(const Value& areaId, int64_t level, const std::function<void()>& openTeamRoom);
// The captain saves the target and hands it to the team; a hero alone only saves it; a member
// who is not the captain does neither.
void saveTarget(const Value& dataList);
// The key check of an area (its RobberConfig index through GetBrokenIndex).
bool haveKey(const Value& areaId);

}  // namespace chaos_entry

}  // namespace rpg
