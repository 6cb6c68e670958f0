#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace rpg {

// The time helpers every window reads: local dates go through the C library's local zone (TZ), so
// the server time shows as the player's clock shows it.

// An instant on the local calendar.
struct LocalDate {
    int year = 0;     // 2026
    int month = 0;    // 1 to 12
    int day = 0;      // 1 to 31
    int hour = 0;     // 0 to 23
    int minute = 0;   // 0 to 59
    int second = 0;   // 0 to 60 (a leap second)
    int weekDay = 0;  // 0 Sunday to 6 Saturday
};

// The local date of an instant in seconds since the epoch; nothing for an instant too far off for
// the platform's calendar.
std::optional<LocalDate> localDateOf(int64_t seconds);

// The local date of an instant written in a strftime format ("%Y-%m-%d %H:%M", "%X"); nothing for
// an empty format, a format that writes nothing, or an instant without a local date.
std::optional<std::string> formatLocalDate(int64_t seconds, const std::string& format);

// The local 00:00:00 that begins the day of an instant, and the one that begins the day after it
// (a day is 23 or 25 hours long where the clock changes). An instant without a local date gives
// itself and itself plus 24 hours.
int64_t localMidnight(int64_t seconds);
int64_t nextLocalMidnight(int64_t seconds);

namespace utils {
// A local date and time written "year-month-day hours:minutes:seconds" ("2026-03-10 12:00:00";
// the fields may drop their leading zeros) in seconds since the epoch. A text of another form, or
// one naming no date of the calendar (month 13, 30 February, 24:00:00), gives nothing and an error
// line naming the text, so that nothing counts down to a time nobody set.
std::optional<int64_t> getTimeFromString(std::string_view text);
}  // namespace utils

// The week position: the seconds from Sunday 00:00:00 to a weekday (0 Sunday to 6 Saturday), hour,
// minute and second of the same week, as the clock reads them.
int64_t get_week_time(int weekDay, int hour, int minute, int second = 0);

// The time from `now` to `endTime` in whole days, hours within the day, minutes and seconds; all 0
// once `endTime` has come.
struct TimeDiff {
    int64_t days = 0;
    int64_t hours = 0;
    int64_t mins = 0;
    int64_t secs = 0;
    bool operator==(const TimeDiff&) const = default;
};
TimeDiff get_time_diff(int64_t endTime, int64_t now);

// A number of seconds as whole hours (not bounded at 24), minutes within the hour and seconds,
// as numbers (the first result) and as texts of at least two digits (the second: "26", "05",
// "09"). Negative seconds count as 0.
struct TransformTime {
    int64_t hours = 0;
    int64_t mins = 0;
    int64_t secs = 0;
    bool operator==(const TransformTime&) const = default;
};
struct TransformText {
    std::string hours;
    std::string mins;
    std::string secs;
    // "hh:mm:ss", the hours as long as they are ("26:05:09", "100:00:00").
    std::string hms() const { return hours + ":" + mins + ":" + secs; }
    // "mm:ss", the hours dropped.
    std::string ms() const { return mins + ":" + secs; }
};
std::pair<TransformTime, TransformText> simple_transform_time(int64_t seconds);

// Seconds as "mm:ss" with the whole minutes, not bounded at 60 ("61:40"): the short countdowns
// that show no hours. Negative seconds count as 0.
std::string minutesClockText(int64_t seconds);

}  // namespace rpg
