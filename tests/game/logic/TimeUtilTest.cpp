/*
 * Checks the conversions between epoch seconds, local dates and clock texts. Tests that turn
 * instants into local dates, or back, depend on the local time zone, so they set one with
 * ScopedTimeZone before converting and compare against fixed instants. The week position, the time
 * left and the clock texts are plain arithmetic on seconds and need a zone only when a local date
 * is fed in.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/logic/TimeUtil.h"
#include "support/GameTest.h"
#include "support/ScopedTimeZone.h"

namespace rpg::test {
namespace {

class TimeUtilTest : public GameTest {};

// Tuesday 10 March 2026, 02:00:00 UTC, and the UTC midnight that begins that day.
constexpr int64_t kInstant = 1773108000;
constexpr int64_t kUtcMidnight = 1773100800;
constexpr int64_t kHour = 3600, kDay = 24 * kHour;

TEST_F(TimeUtilTest, TheLocalDateAndItsMidnightsFollowTheZone) {
    // Zone names follow the POSIX rule, where the number is added to local time to reach UTC, so
    // CST-8 lies east and EST5 west. Weekdays count from 0 for Sunday. For EST5 the instant falls
    // on 9 March, whose local midnight is 05:00 UTC that day.
    struct Case {
        const char* zone;
        int64_t at;
        const char* text;  // "%Y-%m-%d %H:%M:%S"
        int weekDay;
        int64_t midnight;
    } cases[] = {
        {"UTC", kInstant, "2026-03-10 02:00:00", 2, kUtcMidnight},
        // Eight hours east: the same instant is mid-morning and the day began eight hours earlier.
        {"CST-8", kInstant, "2026-03-10 10:00:00", 2, kUtcMidnight - 8 * kHour},
        // Five hours west: it is still the evening of the day before.
        {"EST5", kInstant, "2026-03-09 21:00:00", 1, kUtcMidnight - kDay + 5 * kHour},
        // Midnight itself begins its day; the second before it ends the day before.
        {"CST-8", kUtcMidnight - 8 * kHour, "2026-03-10 00:00:00", 2, kUtcMidnight - 8 * kHour},
        {"CST-8", kUtcMidnight - 8 * kHour - 1, "2026-03-09 23:59:59", 1, kUtcMidnight - kDay - 8 * kHour},
        // Across a year's end.
        {"UTC", 1798761599, "2026-12-31 23:59:59", 4, 1798761599 - kDay + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.text);
        const ScopedTimeZone zone(c.zone);
        EXPECT_EQ(formatLocalDate(c.at, "%Y-%m-%d %H:%M:%S"), c.text);
        const std::optional<LocalDate> date = localDateOf(c.at);
        ASSERT_TRUE(date);
        EXPECT_EQ(date->weekDay, c.weekDay);
        // Holds localDateOf and formatLocalDate to the same day. Months count from 1, and
        // to_string does not pad, so month 3 needs a zero before it to match 03.
        EXPECT_EQ(formatLocalDate(c.at, "%Y-%m-%d"), std::to_string(date->year) + "-" +
                                                         (date->month < 10 ? "0" : "") + std::to_string(date->month) +
                                                         "-" + (date->day < 10 ? "0" : "") + std::to_string(date->day));
        EXPECT_EQ(localMidnight(c.at), c.midnight);
        // A whole day may be added here only because none of these zones has summer time.
        EXPECT_EQ(nextLocalMidnight(c.at), c.midnight + kDay);
    }
}

TEST_F(TimeUtilTest, ADayWhoseClockChangesIsNotTwentyFourHoursLong) {
    // Summer time begins on the second Sunday of March (8 March 2026) and ends on the first of
    // November (1 November 2026).
    const ScopedTimeZone zone("EST5EDT,M3.2.0,M11.1.0");
    // Noon lies clear of the change at 02:00, so the text names one instant. The day begins at
    // 05:00 UTC under winter time and ends at 04:00 UTC under summer time, which gives 23 hours;
    // in autumn the two are swapped and give 25.
    const int64_t spring = *utils::getTimeFromString("2026-03-08 12:00:00");
    EXPECT_EQ(nextLocalMidnight(spring) - localMidnight(spring), 23 * kHour);
    EXPECT_EQ(formatLocalDate(nextLocalMidnight(spring), "%Y-%m-%d %H:%M:%S"), "2026-03-09 00:00:00");
    const int64_t autumn = *utils::getTimeFromString("2026-11-01 12:00:00");
    EXPECT_EQ(nextLocalMidnight(autumn) - localMidnight(autumn), 25 * kHour);
}

TEST_F(TimeUtilTest, ALocalDateTextReadsAsItsInstant) {
    struct Case {
        const char* zone;
        const char* text;
        int64_t at;
    } cases[] = {
        {"UTC", "2026-03-10 02:00:00", kInstant},
        {"CST-8", "2026-03-10 10:00:00", kInstant},
        {"EST5", "2026-03-09 21:00:00", kInstant},
        {"UTC", "2026-3-10 2:0:0", kInstant},
        {"UTC", "2024-02-29 00:00:00", 1709164800},
        // A legion's two-digit creation year with "20" put before it.
        {"UTC", "2014-05-03 12:30:15", 1399120215},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.text);
        const ScopedTimeZone zone(c.zone);
        EXPECT_EQ(utils::getTimeFromString(c.text), c.at);
    }
    // Today's opening, as the activity pages make it: the local date of now and a time of day.
    const ScopedTimeZone zone("CST-8");
    // The date comes out as 2026-03-10, and noon there is 04:00 UTC, four hours after
    // kUtcMidnight.
    EXPECT_EQ(utils::getTimeFromString(*formatLocalDate(kInstant, "%Y-%m-%d") + " 12:00:00"),
              kUtcMidnight - 8 * kHour + 12 * kHour);
}

TEST_F(TimeUtilTest, AnUnreadableTextGivesNothingAndSaysSo) {
    // Fields may be short, as 2:0:0 above, but not too long, out of range or followed by a space;
    // 29 February fails because 2026 is no leap year.
    const char* texts[] = {
        "",
        "2026-03-10",
        "2026-03-10 12:00",
        "2026/03/10 12:00:00",
        "2026-03-10T12:00:00",
        "2026-03-10 12:00:00 ",
        " 2026-03-10 12:00:00",
        "2026-13-01 00:00:00",
        "2026-00-10 00:00:00",
        "2026-02-29 00:00:00",
        "2026-04-31 00:00:00",
        "2026-03-10 24:00:00",
        "2026-03-10 12:60:00",
        "2026-03-10 12:00:60",
        "20266-03-10 12:00:00",
        "2026-003-10 12:00:00",
        "-2026-03-10 12:00:00",
        "next tuesday",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // Counting before the call shows that each text adds exactly one line, and the assertion
        // keeps back() off an empty log.
        const size_t before = log().lines().size();
        EXPECT_EQ(utils::getTimeFromString(text), std::nullopt);
        ASSERT_EQ(log().lines().size(), before + 1);
        EXPECT_EQ(log().lines().back().text,
                  "getTimeFromString cannot read \"" + std::string(text) + "\" as a local date and time");
    }
    expectErrorLine("getTimeFromString cannot read");
}

TEST_F(TimeUtilTest, TheWeekPositionCountsFromSundayMidnight) {
    EXPECT_EQ(get_week_time(0, 0, 0, 0), 0);
    EXPECT_EQ(get_week_time(0, 23, 59, 59), kDay - 1);
    EXPECT_EQ(get_week_time(1, 0, 0), kDay) << "the seconds may be left out";
    // The abso zone's opening and closing on Saturday.
    const int64_t open = get_week_time(6, 18, 30, 0), close = get_week_time(6, 19, 0, 0);
    // Saturday is day 6: 518400 + 64800 + 1800 = 585000 seconds into the week.
    EXPECT_EQ(open, 6 * kDay + 18 * kHour + 30 * 60);
    EXPECT_EQ(close - open, 1800);
    // From a local date: Tuesday 10:00 in the zone eight hours east.
    const ScopedTimeZone zone("CST-8");
    const LocalDate now = *localDateOf(kInstant);
    EXPECT_EQ(get_week_time(now.weekDay, now.hour, now.minute, now.second), 2 * kDay + 10 * kHour);
}

TEST_F(TimeUtilTest, TheTimeLeftInDaysHoursMinutesAndSeconds) {
    // An end already past gives zeros, not negative parts; 93784 seconds left split into 1 day, 2
    // hours, 3 minutes and 4 seconds.
    const struct {
        int64_t end, now;
        TimeDiff diff;
    } cases[] = {
        {kInstant + kDay + 2 * kHour + 3 * 60 + 4, kInstant, {1, 2, 3, 4}},
        {kInstant + 12 * kHour, kInstant, {0, 12, 0, 0}},
        {kInstant + 3 * kDay, kInstant, {3, 0, 0, 0}},
        {kInstant + 59, kInstant, {0, 0, 0, 59}},
        {kInstant, kInstant, {0, 0, 0, 0}},
        {kInstant - 10, kInstant, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(get_time_diff(c.end, c.now), c.diff) << c.end - c.now;
}

TEST_F(TimeUtilTest, SecondsAsHoursPastADayMinutesAndSeconds) {
    // Hours run on past 24, so 93909 seconds are 26:05:09, and a third digit is written when
    // needed. ms() drops the hours and shows 05:09 for the same time. Negative seconds count as
    // zero.
    const struct {
        int64_t seconds;
        TransformTime time;
        const char* hms;
        const char* ms;
    } cases[] = {
        {0, {0, 0, 0}, "00:00:00", "00:00"},
        {59, {0, 0, 59}, "00:00:59", "00:59"},
        {230, {0, 3, 50}, "00:03:50", "03:50"},
        {3661, {1, 1, 1}, "01:01:01", "01:01"},
        {kDay - 1, {23, 59, 59}, "23:59:59", "59:59"},
        {kDay, {24, 0, 0}, "24:00:00", "00:00"},
        {26 * kHour + 5 * 60 + 9, {26, 5, 9}, "26:05:09", "05:09"},
        {100 * kHour, {100, 0, 0}, "100:00:00", "00:00"},
        {-5, {0, 0, 0}, "00:00:00", "00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        const auto [time, text] = simple_transform_time(c.seconds);
        EXPECT_EQ(time, c.time);
        EXPECT_EQ(text.hms(), c.hms);
        EXPECT_EQ(text.ms(), c.ms);
    }
}

TEST_F(TimeUtilTest, ShortCountdownsCountWholeMinutes) {
    // Unlike ms() above, the minutes take in the hours: 3700 = 61 * 60 + 40 gives 61:40, not
    // 01:40.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "00:00"}, {9, "00:09"}, {60, "01:00"}, {3700, "61:40"}, {-3, "00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(minutesClockText(seconds), text) << seconds;
}

TEST_F(TimeUtilTest, AFormatThatWritesNothingGivesNothing) {
    const ScopedTimeZone zone("UTC");
    // An empty format yields no value rather than an empty text, so a result must be tested before
    // it is dereferenced.
    EXPECT_EQ(formatLocalDate(kInstant, ""), std::nullopt);
    EXPECT_EQ(formatLocalDate(kInstant, "%H:%M"), "02:00");
}

}  // namespace
}  // namespace rpg::test
