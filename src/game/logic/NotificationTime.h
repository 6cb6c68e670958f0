#pragma once
#include <cstdint>

#include "core/Value.h"

namespace rpg {

// The seconds from `nowSeconds` (seconds since the epoch) to the first showing of a reminder record
// of `TimeNotificationConfig`: its `hour` and `minute` of the local day, on every day (`weekDay` 0) or
// on one day of the week (1 Monday to 7 Sunday). A showing due this very second is 0. A record whose
// time is not a time of day gives nil and an error line naming it, so no reminder goes out at a
// time nobody set.
Value GetNotificationDelayTime(int64_t nowSeconds, const Value& record);

}  // namespace rpg
