/*
 * Rounds numbers where the format asks for it and writes them as display text.
 */
#include "game/ui/Common/PetNumberText.h"

#include <cmath>
#include <cstdio>

#include "core/NumberText.h"
#include "game/logic/DataTables.h"

namespace rpg::pet_text {

namespace {
double roundTo(double value, double scale) { return std::round(value * scale) / scale; }
}  // namespace

std::string plain(double value) { return realToText(value); }

std::string seconds(double speed) {
    // A speed of 1.5 gives 0.67; the test avoids dividing by zero.
    const double interval = speed > 0 ? roundTo(1 / speed, 100) : 0;
    return plain(interval) + Localize_cns("SECOND");
}

// 0.1234 is rounded to 0.123 and shows 12.3%.
std::string percent(double fraction) { return plain(roundTo(fraction, 1000) * 100) + "%"; }

std::string twoDecimals(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", value);
    return buf;
}

}  // namespace rpg::pet_text
