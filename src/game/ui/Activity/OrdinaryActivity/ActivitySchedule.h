#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Value.h"

namespace rpg {

// The schedule model of the daily and weekly activity list: the fixed table of activity rows with
// their opening times, the two tabs that group them, and the computation that gives each row of a
// tab its state, the slot that state refers to and its lead to the next opening, and the order of
// the rows. A pure computation over a server time (read on the local calendar) and the server's
// open flags.
namespace activity_schedule {

inline constexpr int kDone = 1;
inline constexpr int kWaiting = 2;
inline constexpr int kRunning = 3;
inline constexpr int kPageRow = 1;
inline constexpr int kTextRow = 2;
inline constexpr int64_t kNoLead = -604800;
// The day key of a daily row's slots ("e"); weekly rows use the weekday, 0 Sunday to 6 Saturday.
inline constexpr int kEveryDay = -1;

inline constexpr const char* kDailyTab = "checkBox1";
inline constexpr const char* kWeeklyTab = "checkBox2";

// A slot: a day key and the slot's place in that day's list, from 1.
struct TimeIndex {
    int day = kEveryDay;
    int slot = 0;
    bool operator==(const TimeIndex&) const = default;
};

// One row of the table, and its results once a tab was computed.
struct ActivityRow {
    std::string key;
    int index = 0;
    int type = kTextRow;
    std::string title, content, introduction, bgpic;
    // Page rows: the host's page and the banner title's key.
    std::string page, pageTitle;
    // Slot texts by day key: kEveryDay alone for a daily row, weekdays for a weekly row.
    std::map<int, std::vector<std::string>> time;

    bool daily() const { return time.count(kEveryDay) != 0; }

    int actIndex = 0;
    int state = kDone;
    std::optional<TimeIndex> timeIndex;
    int64_t leftTime = kNoLead;
};

// The hour and minute a slot text starts at ("11:00-13:00" gives 11:00); nothing for a text
// without a time.
std::optional<std::pair<int, int>> slotStart(const std::string& text);

// The list's table, in the order of the sort numbers.
const std::vector<ActivityRow>& activityInfoList();
// The keys of a tab in its order (the order of the server question), rows or not; empty for a name
// that is no tab.
const std::vector<std::string>& tabKeys(const std::string& tab);
// The activity id of a key (OrdinaryActivityIndex), 0 for none.
int activityIdOf(const std::string& key);

struct RowState {
    int state = kWaiting;
    std::optional<TimeIndex> timeIndex;
    int64_t leftTime = kNoLead;
};
// The state of one row at `now` (server seconds) with its activity open or not.
RowState checkOrdinaryActTime(const ActivityRow& row, int64_t now, bool open);

// Whether the server's flags (ACTIVITY_STATE_LIST's stateList) hold an activity id open: an entry
// present and not false.
bool isOpen(const Value& flags, int actIndex);

struct TabList {
    std::vector<ActivityRow> rows;  // in display order
    int64_t soonest = kNoLead;      // the tab's soonest lead
};
TabList getActivityList(const std::string& tab, int64_t now, const Value& flags);

}  // namespace activity_schedule

}  // namespace rpg
