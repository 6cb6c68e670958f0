/*
 * Turns text into numbers and reals back into text. parseNumber trims blanks, checks the whole
 * form by hand and only then lets the C library convert, so a conversion never stops halfway
 * through the text. isInteger tells which field of the result counts, and toInteger narrows a real
 * on request.
 */
#include "core/NumberText.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cctype>
#include <cstdlib>

namespace rpg {

int64_t ParsedNumber::toInteger(int64_t fallback) const {
    if (isInteger) return integer;
    // The bounds lie just inside the int64_t range, since casting a real beyond it is undefined;
    // otherwise the cast cuts toward zero, -2.7 to -2.
    if (!std::isfinite(real) || real >= 9.2e18 || real <= -9.2e18) return fallback;
    return static_cast<int64_t>(real);
}

std::optional<ParsedNumber> parseNumber(std::string_view text) {
    size_t b = 0, e = text.size();
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
    while (b < e && blank(text[b])) ++b;
    while (e > b && blank(text[e - 1])) --e;
    if (b == e) return std::nullopt;
    std::string s(text.substr(b, e - b));
    // Only plain decimal and hexadecimal forms; strtod's "inf", "nan" and "0x1p3" are not numbers here.
    size_t i = 0;
    if (s[i] == '+' || s[i] == '-') ++i;
    bool hex = s.size() > i + 1 && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X');
    if (hex) {
        size_t j = i + 2;
        if (j == s.size()) return std::nullopt;
        for (; j < s.size(); ++j)
            if (!std::isxdigit(static_cast<unsigned char>(s[j]))) return std::nullopt;
        errno = 0;
        unsigned long long u = std::strtoull(s.c_str() + i + 2, nullptr, 16);
        ParsedNumber n;
        // Above the int64_t maximum the value becomes a real, so negating the integer below cannot
        // overflow.
        if (errno == ERANGE || u > 0x7fffffffffffffffULL) {
            n.isInteger = false;
            n.real = static_cast<double>(u);
        } else {
            n.integer = static_cast<int64_t>(u);
        }
        if (s[0] == '-') {
            n.integer = -n.integer;
            n.real = -n.real;
        }
        return n;
    }
    bool digits = false, integral = true;
    size_t j = i;
    while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j, digits = true;
    if (j < s.size() && s[j] == '.') {
        integral = false;
        ++j;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j, digits = true;
    }
    // One digit on either side of the point is enough: "5." and ".5" pass, "." and "-" do not.
    if (!digits) return std::nullopt;
    if (j < s.size() && (s[j] == 'e' || s[j] == 'E')) {
        integral = false;
        ++j;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        bool expDigits = false;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j, expDigits = true;
        if (!expDigits) return std::nullopt;
    }
    if (j != s.size()) return std::nullopt;
    ParsedNumber n;
    if (integral) {
        // strtoll sets errno only on failure, so an old ERANGE would otherwise count against this
        // number.
        errno = 0;
        long long v = std::strtoll(s.c_str(), nullptr, 10);
        if (errno != ERANGE) {
            n.integer = v;
            return n;
        }
    }
    // Whole numbers too large for int64_t also land here: "9223372036854775808" becomes a real.
    n.isInteger = false;
    n.real = std::strtod(s.c_str(), nullptr);
    return n;
}

std::string realToText(double d) {
    if (std::isnan(d)) return d < 0 ? "-nan" : "nan";
    if (std::isinf(d)) return d < 0 ? "-inf" : "inf";
    char buf[64];
    // A whole real loses its point: 2.0 gives "2", which parseNumber reads back as an integer.
    std::snprintf(buf, sizeof buf, "%.14g", d);
    return buf;
}

}  // namespace rpg
