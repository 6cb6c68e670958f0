#pragma once
#include <string>

namespace rpg::pet_text {

// The number formats of the pet windows.

// The shortest decimal form with at most 14 significant digits; a whole number has no point.
std::string plain(double value);
// An attack interval: 1 / speed rounded to two decimals, written plain, then the text of "SECOND".
// A speed of 0 or below (no interval) shows 0 seconds.
std::string seconds(double speed);
// A fraction as percent: rounded to three decimals, times 100, written plain, then "%".
std::string percent(double fraction);
// Always exactly two decimals (0.5 shows 0.50).
std::string twoDecimals(double value);

}  // namespace rpg::pet_text
