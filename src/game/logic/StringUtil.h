#pragma once
#include <cstddef>
#include <string>

namespace rpg::string_util {

// Whether a text is empty.
inline bool is_empty(const std::string& text) { return text.empty(); }
// Whether a text is non-empty and holds only ASCII letters and digits.
bool is_alphanumber(const std::string& text);
// Whether a text is a number: an optional sign, digits, at most one decimal point with digits on
// one side at least (so "12", "-3" and "1.5" are numbers; "", "1e3" and "12a" are not).
bool is_number(const std::string& text);
// The number of UTF-8 code points of a text; a byte that starts no valid sequence counts as one.
size_t utf8Length(const std::string& text);

}  // namespace rpg::string_util
