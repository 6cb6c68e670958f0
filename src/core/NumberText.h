#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rpg {

// A number read from text: an integer when the text is a whole decimal or hexadecimal number that
// fits, a real otherwise.
struct ParsedNumber {
    bool isInteger = true;
    int64_t integer = 0;
    double real = 0;
    int64_t toInteger(int64_t fallback) const;
    double toNumber(double) const { return isInteger ? static_cast<double>(integer) : real; }
};

// Reads the whole text (blanks around it allowed) as a number; nothing when it is no number.
std::optional<ParsedNumber> parseNumber(std::string_view text);

// The shortest readable text of a real: 14 significant digits, "1.5", "0.1", "1e+20", "inf".
std::string realToText(double d);

}  // namespace rpg
