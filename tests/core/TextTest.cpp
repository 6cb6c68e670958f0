#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/Text.h"

namespace rpg {
namespace {

TEST(Split, KeepsEveryPartIncludingEmptyOnes) {
    using Parts = std::vector<std::string_view>;
    struct Case {
        std::string_view text;
        Parts parts;
    };
    const Case cases[] = {
        {"", {""}},
        {"ht", {"ht"}},
        {"ht_20_cc", {"ht", "20", "cc"}},
        {"_", {"", ""}},
        {"_red", {"", "red"}},
        {"red_", {"red", ""}},
        {"red__b", {"red", "", "b"}},
        {"__", {"", "", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(split(c.text, '_'), c.parts) << '"' << c.text << '"';
}

TEST(IsUtf8, TakesShortestFormsUpToTheLastCharacterAndRefusesEveryOtherForm) {
    struct Case {
        std::string_view text;
        bool valid;
    };
    using namespace std::string_view_literals;
    const Case cases[] = {
        {"", true},
        {"plain ASCII", true},
        {"\x7F"sv, true},
        {"\xC2\x80", true},                  // U+0080, the first two-byte character
        {"\xDF\xBF", true},                  // U+07FF
        {"\xE0\xA0\x80", true},              // U+0800, the first three-byte character
        {"\xED\x9F\xBF", true},              // U+D7FF, just below the surrogates
        {"\xEE\x80\x80", true},              // U+E000, just above them
        {"\xEF\xBF\xBF", true},              // U+FFFF
        {"\xF0\x90\x80\x80", true},          // U+10000, the first four-byte character
        {"\xF4\x8F\xBF\xBF", true},          // U+10FFFF, the last character
        {"\xE4\xBD\xA0\xE5\xA5\xBD", true},  // two Chinese characters
        {"a\0b"sv, true},                    // a zero byte is a character like any other
        {"\xC0\x80", false},                 // overlong zero
        {"\xC1\xBF", false},                 // overlong U+007F
        {"\xE0\x9F\xBF", false},             // overlong U+07FF
        {"\xF0\x8F\xBF\xBF", false},         // overlong U+FFFF
        {"\xED\xA0\x80", false},             // U+D800, a surrogate
        {"\xED\xBF\xBF", false},             // U+DFFF
        {"\xF4\x90\x80\x80", false},         // U+110000, past the last character
        {"\xF5\x80\x80\x80", false},         // lead bytes F5 to FF start nothing
        {"\xF7\xBF\xBF\xBF", false},
        {"\xFF", false},
        {"\x80", false},                      // a continuation byte without its lead
        {"a\xBF" "b", false},
        {"\xC2", false},                      // cut short at the end
        {"\xE4\xBD", false},
        {"\xF0\x90\x80", false},
        {"\xC2\x41", false},                 // a lead byte followed by no continuation byte
        {"\xE4\xBD\x41", false},
        {"\xF0\x90\x80\x41", false},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (unsigned char b : c.text)
            shown += b < 0x80 && b >= 0x20 ? std::string(1, static_cast<char>(b)) : "<" + std::to_string(b) + ">";
        EXPECT_EQ(isUtf8(c.text), c.valid) << shown;
    }
}

}  // namespace
}  // namespace rpg
