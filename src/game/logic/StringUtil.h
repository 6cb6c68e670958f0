#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
// The text when it holds something other than blanks (spaces, tabs, line breaks), else nothing.
std::optional<std::string> check_blank_connet(const std::string& text);

}  // namespace rpg::string_util

namespace rpg {

// The pieces of a text between the separators, in order: "a\nb" at "\n" gives "a" and "b"; a text
// without the separator is one piece; an empty separator gives the text whole.
std::vector<std::string> Split(const std::string& text, const std::string& separator);

// A text made safe for a URL query value: every byte but ASCII letters, digits and "-_.~" as "%XX".
std::string UrlEncode(std::string_view text);

}  // namespace rpg
