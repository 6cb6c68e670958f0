/*
 * Checks, splits and percent-encodes texts one byte at a time. The ASCII ranges are written out,
 * so the locale has no effect on the results, and the functions share no state.
 */
#include "game/logic/StringUtil.h"

namespace rpg::string_util {

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
}  // namespace

bool is_alphanumber(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!isDigit(c) && !isLetter(c)) return false;
    return true;
}

bool is_number(const std::string& text) {
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (isDigit(text[i])) ++digits;
        else if (text[i] == '.' && !point) point = true;
        else return false;
    }
    // Counting digits refuses "", "-" and ".", while "5." and ".5" pass.
    return digits > 0;
}

size_t utf8Length(const std::string& text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the length: 0xC3 shifted right by 5 is 6, so two
        // bytes. A stray continuation byte falls through to 1.
        size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        // A sequence cut off by the end of the text counts byte by byte, which also keeps the loop
        // below inside the text.
        if (i + len > text.size()) len = 1;
        for (size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                len = 1;
                break;
            }
        i += len;
        ++count;
    }
    return count;
}

std::optional<std::string> check_blank_connet(const std::string& text) {
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return std::nullopt;
    return text;
}

}  // namespace rpg::string_util

namespace rpg {

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    // find matches an empty separator at once and `from` would not advance, so the loop below
    // would not end.
    if (separator.empty()) return {text};
    std::vector<std::string> pieces;
    size_t from = 0;
    for (size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + separator.size())
        pieces.push_back(text.substr(from, at - from));
    // The rest is added even when empty: "a," at "," gives "a" and "".
    pieces.push_back(text.substr(from));
    return pieces;
}

}  // namespace rpg

namespace rpg {

std::string UrlEncode(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // Unsigned bytes keep the shift and mask within the 16 digits; a blank (0x20) becomes "%20".
    for (unsigned char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.' || c == '~';
        if (plain) out += static_cast<char>(c);
        else out += '%', out += hex[c >> 4], out += hex[c & 15];
    }
    return out;
}

}  // namespace rpg
