/*
 * Converts between seconds since the epoch and local calendar time, and splits spans of seconds
 * into clock units. Calendar work goes through localTm and fromLocal, so days that are not 24
 * hours long come out right; the span helpers are plain arithmetic and know no time zone. The
 * functions keep no state of their own, but the calendar results depend on the zone the process
 * runs in.
 */
#include "game/logic/TimeUtil.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "launch/framework/Log.h"

namespace rpg {

namespace {
constexpr int64_t kDay = 24 * 3600;

std::optional<std::tm> localTm(int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    // localtime_r gives null when the year does not fit the calendar structure.
    if (!localtime_r(&t, &local)) return std::nullopt;
    return local;
}

// The instant of a local calendar time; the C library moves a time that the clock skips (the
// hour lost when summer time starts) past the gap.
int64_t fromLocal(std::tm local) {
    // -1 lets mktime find out whether summer time applies. The flag copied from another moment of
    // the day could be wrong at midnight and shift the result by an hour.
    local.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&local));
}

// The midnight `days` days after the one that begins the day of an instant.
int64_t midnightAfter(int64_t seconds, int days) {
    std::optional<std::tm> local = localTm(seconds);
    if (!local) return seconds + days * kDay;
    // mktime carries an overflowing day into the next month: 31 January plus 1 is day 32, which
    // becomes 1 February.
    local->tm_mday += days;
    local->tm_hour = local->tm_min = local->tm_sec = 0;
    return fromLocal(*local);
}

std::string twoDigits(int64_t n) {
    // Room for the longest 64-bit number, its sign and the closing zero.
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(n));
    return text;
}

// Reads a whole number of one to `maxDigits` digits at `pos`, then the separator `sep` (none
// when 0). False when the text does not go on so.
bool readField(std::string_view text, size_t& pos, size_t maxDigits, char sep, int& out) {
    const size_t start = pos;
    out = 0;
    // The digit limit also keeps the sum from overflowing. In a five-digit year the fifth digit
    // stands where the separator should be and fails there.
    while (pos < text.size() && pos - start < maxDigits && text[pos] >= '0' && text[pos] <= '9')
        out = out * 10 + (text[pos++] - '0');
    if (pos == start) return false;
    // The last field must end the text, so anything after the seconds is refused.
    if (sep == 0) return pos == text.size();
    if (pos >= text.size() || text[pos] != sep) return false;
    ++pos;
    return true;
}

bool leapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // `month` must be 1 to 12, as it indexes the table unchecked.
    return month == 2 && leapYear(year) ? 29 : kDays[month - 1];
}
}  // namespace

std::optional<LocalDate> localDateOf(int64_t seconds) {
    std::optional<std::tm> local = localTm(seconds);
    if (!local) return std::nullopt;
    // The C structure counts years from 1900 and months from 0.
    return LocalDate{.year = local->tm_year + 1900,
                     .month = local->tm_mon + 1,
                     .day = local->tm_mday,
                     .hour = local->tm_hour,
                     .minute = local->tm_min,
                     .second = local->tm_sec,
                     .weekDay = local->tm_wday};
}

std::optional<std::string> formatLocalDate(int64_t seconds, const std::string& format) {
    std::optional<std::tm> local = localTm(seconds);
    if (format.empty() || !local) return std::nullopt;
    char text[256];
    const size_t n = std::strftime(text, sizeof text, format.c_str(), &*local);
    // strftime gives 0 for an empty result and also for one that does not fit the buffer; both end
    // as nothing.
    if (n == 0) return std::nullopt;
    return std::string(text, n);
}

int64_t localMidnight(int64_t seconds) { return midnightAfter(seconds, 0); }

int64_t nextLocalMidnight(int64_t seconds) { return midnightAfter(seconds, 1); }

namespace utils {
std::optional<int64_t> getTimeFromString(std::string_view text) {
    size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The fields share `pos` and the && stops at the first mismatch, so their order here is the
    // form itself; "2026-3-1 8:05:00" passes.
    const bool form = readField(text, pos, 4, '-', year) && readField(text, pos, 2, '-', month) &&
                      readField(text, pos, 2, ' ', day) && readField(text, pos, 2, ':', hour) &&
                      readField(text, pos, 2, ':', minute) && readField(text, pos, 2, 0, second);
    // The month is tested before daysInMonth is called, which relies on it.
    if (!form || year < 1900 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59) {
        Log::Error("getTimeFromString cannot read \"%s\" as a local date and time", std::string(text));
        return std::nullopt;
    }
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    return fromLocal(local);
}
}  // namespace utils

int64_t get_week_time(int weekDay, int hour, int minute, int second) {
    // Widened before multiplying. Wednesday (3) at 10:30 gives 259200 + 37800 = 297000.
    return int64_t{weekDay} * kDay + int64_t{hour} * 3600 + int64_t{minute} * 60 + second;
}

TimeDiff get_time_diff(int64_t endTime, int64_t now) {
    const int64_t left = std::max<int64_t>(0, endTime - now);
    // 93784 seconds give 1 day, 2 hours, 3 minutes and 4 seconds. Each unit divides the next
    // larger one, so the remainders can be taken from the full span.
    return {.days = left / kDay, .hours = left % kDay / 3600, .mins = left % 3600 / 60, .secs = left % 60};
}

std::pair<TransformTime, TransformText> simple_transform_time(int64_t seconds) {
    seconds = std::max<int64_t>(0, seconds);
    const TransformTime time{.hours = seconds / 3600, .mins = seconds % 3600 / 60, .secs = seconds % 60};
    // 93909 seconds give 26, 5 and 9, with the texts "26", "05" and "09".
    return {time, {twoDigits(time.hours), twoDigits(time.mins), twoDigits(time.secs)}};
}

std::string minutesClockText(int64_t seconds) {
    seconds = std::max<int64_t>(0, seconds);
    // 3700 seconds give "61:40", since the minutes are not reduced to an hour.
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

}  // namespace rpg
