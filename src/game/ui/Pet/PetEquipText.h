#pragma once
#include <string>

#include "core/Value.h"

namespace rpg::pet_equip_text {

// A table number as the bonus lists write it: a whole number without decimals, else the shortest
// decimal form (0.02, 1.5).
std::string numberText(double value);
// An awakening bonus: a value with a fractional part is a fraction, rounded to three decimals and
// shown as a percentage without trailing zeros (0.125 -> "12.5%"); a whole value stands as it is.
std::string awakeValueText(double value);
// The display name of an attribute of AbilityConfig (its own name when the table has none).
std::string attributeName(const std::string& name);
// A list of {attribute, value} pairs as "<name>+<value>" joined by `separator`.
std::string effectText(const Value& pairs, const std::string& separator);

}  // namespace rpg::pet_equip_text
