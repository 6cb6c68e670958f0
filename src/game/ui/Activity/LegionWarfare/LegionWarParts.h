#pragma once
#include <cstdint>
#include <string>

#include "core/Value.h"

namespace rpg {

class LegionWarfareActivity;
namespace ui {
class Control;
}

// What the legion war's windows share.
namespace legion_war {

// The two activity objects: the home war's and the cross-server war's (null when it is not made).
LegionWarfareActivity* homeWar();
LegionWarfareActivity* globalWar();

// The hero's legion id (`faction` of the hero record; 0 without one).
int64_t heroLegion();
// Whole seconds from now to `at` (now when `at` is nil): below 0 once it is past.
int64_t secondsUntil(const Value& at);
// An emblem id of a legion that has an opponent (1 to 8); any other id marks a bye.
inline bool isEmblem(int64_t icon) { return icon > 0 && icon <= 8; }
// A ranked row's mark: the medals "jin", "yin" and "tong" for places 1 to 3 on `medal`, later
// places in the "num5_" digits on `digits`.
void drawRankMark(ui::Control* medal, ui::Control* digits, int place);

}  // namespace legion_war

}  // namespace rpg
