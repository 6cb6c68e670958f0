#pragma once
#include <string>

#include "core/Value.h"

namespace rpg {

// The display text of a large number (a combat force): below 100000 the whole number as it is;
// from there in ten-thousands ("NUMBER_WAN"), from 100000000 in hundred-millions ("NUMBER_YI"), each
// cut (not rounded) to one decimal, a whole count without a point. A text ("?" of a placeholder
// record) comes back unchanged; nil or another non-number gives "0".
std::string MakeLongNumberShort(const Value& number);

}  // namespace rpg
