#pragma once
#include <optional>
#include <string_view>

#include "core/Value.h"

namespace rpg::engine {

// The engine's JSON reader. Objects become tables in member order, arrays become lists (positions
// from 1), numbers integers where they are whole and fit, null becomes nil (so a null member reads as
// absent). Nothing when the text is no JSON or nests deeper than `maxDepth`; it never throws.
std::optional<Value> decodeJson(std::string_view text, int maxDepth = 128);

}  // namespace rpg::engine
