/*
 * Turns a reminder's weekly or daily time into a wait in seconds. The record's fields are checked
 * first. The gap between the set time and the local time of day is then taken, and whole days are
 * added until the result is not in the past.
 */
#include "game/logic/NotificationTime.h"

#include "game/logic/TimeUtil.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
constexpr int64_t kDay = 24 * 3600;

// Accepts numbers without a fraction inside the closed range, so 7.5 or a text is refused; `out`
// counts only on true.
bool wholeIn(const Value& v, int64_t low, int64_t high, int64_t& out) {
    if (!v.isNumber()) return false;
    const double d = v.toNumber();
    if (d != static_cast<double>(static_cast<int64_t>(d))) return false;
    out = static_cast<int64_t>(d);
    return out >= low && out <= high;
}
}  // namespace

Value GetNotificationDelayTime(int64_t nowSeconds, const Value& record) {
    int64_t hour = 0, minute = 0, weekDay = 0;
    if (!wholeIn(record.get("hour"), 0, 23, hour) || !wholeIn(record.get("minute"), 0, 59, minute) ||
        !wholeIn(record.get("weekDay"), 0, 7, weekDay)) {
        Log::Error("GetNotificationDelayTime %s has no time of day", record.get("Id").toString());
        return Value();
    }
    const LocalDate local = localDateOf(nowSeconds).value_or(LocalDate{});
    const int64_t sinceMidnight = int64_t{local.hour} * 3600 + local.minute * 60 + local.second;
    // Negative once today's time has passed: 08:00 seen at 09:00 gives 28800 - 32400 = -3600,
    // which the daily case turns into 82800.
    int64_t delay = hour * 3600 + minute * 60 - sinceMidnight;
    if (weekDay == 0) {
        if (delay < 0) delay += kDay;
        return Value(delay);
    }
    // The local week counts from Sunday (0); the table counts Monday 1 to Sunday 7.
    const int64_t today = local.weekDay == 0 ? 7 : local.weekDay;
    // Adding 7 keeps the remainder from going negative: Monday (1) seen on Saturday (6) gives (1 -
    // 6 + 7) % 7 = 2 days.
    int64_t days = (weekDay - today + 7) % 7;
    // The right weekday with its time already gone means a full week on, not today.
    if (days == 0 && delay < 0) days = 7;
    return Value(delay + days * kDay);
}

}  // namespace rpg
