#pragma once
#include "core/Object.h"
#include "core/Value.h"

namespace rpg {

// One day's seven-day records from the server (SEVEN_DAY_DAY_NEWS): {dayIndex 1 to 7, prizeInfo =
// {[goal index] = {progress, target, finished 0/1, claimed 0/1}}, dailyPrizeInfo = {[goal kind 1 or 2]
// = 1 for each kind whose completion prize of the day is claimed}}. The record is checked whole;
// one that fails is dropped with an error line. A sound one goes to the goals window's
// `saveDayInfo` through the window hooks, then SEVEN_DAY_PRIZE_INFO is fired.
void onSevenDayDayNews(Object* owner, const Value& record);

// Whether a welfare prize record is of the shape the welfare pages read: nil, or a table whose
// `funds` and `gold` are absent or whole numbers of 0 or more, whose `pet` is absent or a table
// and whose `item` is absent or a list of pairs {entry from 1, count of 0 or more}.
bool WelfarePrizeRecordOk(const Value& prize);
// The prayer record {status, count, prize1, prize2} and the level reward list ({level, rank_list}
// entries and its `recordList`), nil passing.
bool WelfarePrayRecordOk(const Value& record);
bool WelfareLevelListOk(const Value& list);

}  // namespace rpg
