/*
 * Checks how the activity schedule turns a row, a moment and the server's open flags into a state,
 * a slot and a lead, and how the rows of a tab are then ordered. The functions are called directly
 * without any window, so a test only needs the time zone to be fixed. Leads are in seconds and
 * negative while the start lies ahead: 17:40 against a start at 18:00 gives -1200.
 */
#include "game/ui/Activity/OrdinaryActivity/ActivitySchedule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/logic/Defines.h"
#include "support/ScopedTimeZone.h"
#include "game/ui/Activity/ActivityHubFixture.h"

namespace rpg::test {
namespace {

namespace S = activity_schedule;

// An unknown key marks the test as failed but still returns a row, because the function must
// return a reference. The checks that follow then run on the first row and may fail as well.
const S::ActivityRow& row(const std::string& key) {
    for (const S::ActivityRow& r : S::activityInfoList())
        if (r.key == key) return r;
    ADD_FAILURE() << "no row " << key;
    return S::activityInfoList().front();
}

// Builds the table as the server reports it, with integer ids as keys. Ids not listed are left
// out, not set to false.
Value openFlags(std::initializer_list<int> ids) {
    Value flags = Value::table();
    for (int id : ids) flags.set(static_cast<int64_t>(id), true);
    return flags;
}

std::vector<std::string> order(const S::TabList& list) {
    std::vector<std::string> keys;
    for (const S::ActivityRow& r : list.rows) keys.push_back(r.key);
    return keys;
}

class ActivityScheduleTest : public ::testing::Test {
protected:
    // Rows are matched by local weekday and hour, so the zone has to agree with weekTime(). In
    // this notation the sign is reversed: -8 means eight hours ahead of UTC.
    ScopedTimeZone zone_{"CST-8"};
};

TEST_F(ActivityScheduleTest, OneRowsStateSlotAndLead) {
    struct Case {
        const char* what;
        const char* key;
        int64_t now;
        bool open;
        int state;
        // Weekday and position of the slot, counted from 1. The weekday here has Sunday as 0 and
        // Tuesday as 2, unlike the fixture's constants, where Monday is 0 and Sunday is 6.
        std::optional<S::TimeIndex> slot;
        int64_t lead;
    };
    // For an open row the slot and the lead part ways: the slot is the latest one begun, the lead
    // runs to the next. On Wednesday at 10:00 DOUJI runs on Tuesday's slot while its lead reaches
    // to Thursday 20:00, 24 + 10 hours away. A start that is reached but not reported open keeps
    // waiting with lead 0. The week ends on Sunday, so a row whose days have passed is done and
    // does not wait for the next week.
    const Case cases[] = {
        {"QIANGDA before its first slot", "QIANGDA", weekTime(kMonday, 8, 59), false, S::kWaiting,
         S::TimeIndex{S::kEveryDay, 1}, -60},
        {"QIANGDA at 09:00 not yet reported open", "QIANGDA", weekTime(kMonday, 9, 0), false, S::kWaiting,
         S::TimeIndex{S::kEveryDay, 1}, 0},
        {"QIANGDA at 09:00 open, with the lead of 12:00", "QIANGDA", weekTime(kMonday, 9, 0), true, S::kRunning,
         S::TimeIndex{S::kEveryDay, 1}, -3 * 3600},
        {"QIANGDA after its last slot", "QIANGDA", weekTime(kMonday, 20, 1), false, S::kDone, std::nullopt, S::kNoLead},
        {"QIANGDA after its last slot, open", "QIANGDA", weekTime(kMonday, 20, 1), true, S::kRunning,
         S::TimeIndex{S::kEveryDay, 5}, S::kNoLead},
        {"QIANGDA open at 17:40 keeps the lead of 18:00", "QIANGDA", weekTime(kMonday, 17, 40), true, S::kRunning,
         S::TimeIndex{S::kEveryDay, 3}, -1200},
        {"DOUJI on Monday evening waits for Tuesday", "DOUJI", weekTime(kMonday, 20, 0), false, S::kWaiting,
         S::TimeIndex{2, 1}, -86400},
        {"DOUJI on Friday is done for the week", "DOUJI", weekTime(kFriday, 10, 0), false, S::kDone, std::nullopt,
         S::kNoLead},
        {"DOUJI open on Wednesday runs on Tuesday's slot, with the lead of Thursday's", "DOUJI", weekTime(kWednesday, 10, 0), true, S::kRunning,
         S::TimeIndex{2, 1}, -86400 - 10 * 3600},
        {"FAZHENJILV on Monday waits six days", "FAZHENJILV", weekTime(kMonday, 22, 0), false, S::kWaiting,
         S::TimeIndex{0, 1}, -6 * 86400},
        {"MODAOJILV on Sunday is done", "MODAOJILV", weekTime(kSunday, 10, 0), false, S::kDone, std::nullopt,
         S::kNoLead},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const S::RowState s = S::checkOrdinaryActTime(row(c.key), c.now, c.open);
        EXPECT_EQ(s.state, c.state);
        EXPECT_EQ(s.timeIndex, c.slot);
        EXPECT_EQ(s.leftTime, c.lead);
    }
}

TEST_F(ActivityScheduleTest, TheDailyTabAt1740OrdersBySoonestLeadThenSortNumber) {
    S::TabList list = S::getActivityList(S::kDailyTab, weekTime(kMonday, 17, 40), Value::table());
    EXPECT_EQ(list.soonest, -1200);
    EXPECT_EQ(order(list), (std::vector<std::string>{"QIANGDA", "DATI", "SHENDIAN", "BAOXIANG", "LINGTILI",
                                                     "ZHONGJIMOLONG", "DAOZEI"}));
    // DATI waits for 20:30 and SHENDIAN, on the next line, for 21:30.
    EXPECT_EQ(list.rows[1].leftTime, -(2 * 3600 + 50 * 60));
    EXPECT_EQ(list.rows[2].leftTime, -(3 * 3600 + 50 * 60));
    EXPECT_EQ(list.rows[3].state, S::kDone);

    // With QIANGDA open it runs; no waiting row holds the soonest lead, so the rest keep their numbers.
    list = S::getActivityList(S::kDailyTab, weekTime(kMonday, 17, 40), openFlags({OrdinaryActivityIndex::QIANGDA}));
    // The running row still supplies the soonest lead, which is its own next slot at 18:00.
    EXPECT_EQ(list.soonest, -1200);
    EXPECT_EQ(order(list), (std::vector<std::string>{"QIANGDA", "DATI", "SHENDIAN", "BAOXIANG", "LINGTILI",
                                                     "ZHONGJIMOLONG", "DAOZEI"}));
    EXPECT_EQ(list.rows[0].state, S::kRunning);
}

TEST_F(ActivityScheduleTest, TheWeeklyTabOnMondayNoonPutsTheSoonestFirst) {
    const S::TabList list = S::getActivityList(S::kWeeklyTab, weekTime(kMonday, 12, 0), Value::table());
    // Keys without a row are asked about but add no row and no lead.
    ASSERT_EQ(order(list), (std::vector<std::string>{"HDSHUANGBEI", "DOUJI", "MODAOJILV", "FAZHENJILV", "DEADFIELD"}));
    // Tuesday 19:00, seen from Monday noon. This row leads the tab because it holds the soonest
    // lead.
    EXPECT_EQ(list.rows[0].leftTime, -(86400 + 7 * 3600));
    EXPECT_EQ(list.rows[1].leftTime, -(86400 + 8 * 3600));
    EXPECT_EQ(list.rows[2].leftTime, -(5 * 86400 + 10 * 3600));
    EXPECT_EQ(list.rows[3].leftTime, -(6 * 86400 + 10 * 3600));
    // This start comes before those of the two rows above it, at 22:00 on Saturday and Sunday, yet
    // the row stays last: only the soonest lead moves a row up, the others are not sorted by time.
    EXPECT_EQ(list.rows[4].leftTime, -(5 * 86400 + 6 * 3600 + 1800)) << "Saturday 18:30";
    EXPECT_EQ(list.soonest, list.rows[0].leftTime);
    for (const S::ActivityRow& r : list.rows) EXPECT_EQ(r.state, S::kWaiting) << r.key;
}

TEST_F(ActivityScheduleTest, WaitingRowsSharingTheSoonestLeadGoBySortNumber) {
    // At 11:45 QIANGDA (sort number 2) and ZHONGJIMOLONG (4) both wait for 12:00.
    const S::TabList list = S::getActivityList(S::kDailyTab, weekTime(kMonday, 11, 45), Value::table());
    ASSERT_GE(list.rows.size(), 2u);
    EXPECT_EQ(list.soonest, -900);
    EXPECT_EQ(list.rows[0].key, "QIANGDA");
    EXPECT_EQ(list.rows[1].key, "ZHONGJIMOLONG");
    EXPECT_EQ(list.rows[0].leftTime, list.rows[1].leftTime);
}

TEST_F(ActivityScheduleTest, SlotTextsStartAtTheirFirstTime) {
    EXPECT_EQ(S::slotStart("8:30"), (std::pair{8, 30}));
    EXPECT_EQ(S::slotStart("11:00-13:00"), (std::pair{11, 0}));
    EXPECT_EQ(S::slotStart("21:30-22:00"), (std::pair{21, 30}));
    // Text without a time gives no value, which keeps it apart from a slot starting at 0:00.
    EXPECT_FALSE(S::slotStart("noon").has_value());
}

}  // namespace
}  // namespace rpg::test
