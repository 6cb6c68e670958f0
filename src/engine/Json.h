#pragma once
#include <optional>
#include <string_view>

#include "core/Value.h"

namespace rpg::engine {

// The engine's JSON reader. Objects become tables in member order, arrays become lists (positions
// from 1), numbers integers where they are whole and fit, null becomes nil (so a null member reads as
// absent). Nothing when the text is no JSON or nests deeper than `maxDepth`; it never throws.
std::optional<Value> decodeJson(std::string_view text, int maxDepth = 128);

// As decodeJson, with every string (keys too) read as plain text: the characters between the quotes
// are taken as they stand, and no escape sequence is resolved ("a\nb" keeps its backslash and its
// "n"). A backslash still keeps the character after it, an escaped quote included, from ending the
// string. For answers whose texts carry backslashes of their own.
std::optional<Value> decodeJsonPlainText(std::string_view text, int maxDepth = 128);

}  // namespace rpg::engine
