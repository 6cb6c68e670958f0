#pragma once
#include <string>

#include "core/Value.h"

namespace rpg {

// A value as a control shows it: its text, or nothing at all for a value that is missing (a nil
// would read "nil" on the screen).
inline std::string ShownText(const Value& v) { return v.isNil() ? std::string() : v.toString(); }

}  // namespace rpg
