#pragma once
#include <string>

#include "core/Value.h"

namespace rpg {

// Opens a window of another folder through its own opening slide by its registered name: loads it
// and calls its operation "SHOW_Action" with `index` (the tab or origin it opens on; nil for a
// window that takes none). False, with an Error line, for a name no window is registered under.
bool showAction(const std::string& name, const Value& index = Value());

}  // namespace rpg
