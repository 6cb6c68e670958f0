/*
 * Checks the text that formatValues and format produce, from plain printf cases to missing,
 * mismatched and malformed ones. The first four tests pass tables of rows to expectAll, which
 * formats each row and compares the whole result. The last two make their calls directly, to build
 * long text or to pass plain C++ values. The tests share no state, so their order doesn't matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Format.h"

namespace rpg {
namespace {

struct Case {
    const char* fmt;
    std::vector<Value> args;
    const char* expected;
};

void expectAll(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        // Every row fails at the same EXPECT_EQ, so the trace names the format that was being
        // tried. A failed row doesn't stop the ones after it.
        SCOPED_TRACE(c.fmt);
        EXPECT_EQ(formatValues(c.fmt, c.args), c.expected);
    }
}

TEST(Format, MatchingArgumentsFollowPrintf) {
    expectAll({
        {"WngMrg.showWindow %s", {"BagWnd"}, "WngMrg.showWindow BagWnd"},
        {"%d/%i/%u", {1, -2, 3}, "1/-2/3"},
        {"[%5d][%-5d][%05d][%+d]", {42, 42, 42, 42}, "[   42][42   ][00042][+42]"},
        {"%x %X %o %#x", {255, 255, 8, 255}, "ff FF 10 0xff"},
        {"%.2f %e %g", {3.14159, 1500.0, 0.5}, "3.14 1.500000e+03 0.5"},
        {"%.3s|%5s|%-5s|", {"abcdef", "ab", "ab"}, "abc|   ab|ab   |"},
        {"%c%c", {72, 105}, "Hi"},
        {"100%% done", {}, "100% done"},
        {"%q", {"say \"hi\"\n"}, "\"say \\\"hi\\\"\\n\""},
        {"%ld %lld %hd %lu", {1, 2, 3, 4}, "1 2 3 4"},
        {"", {1}, ""},
    });
}

TEST(Format, MissingArgumentKeepsItsSpecifierAndExtraOnesAreIgnored) {
    expectAll({
        {"a=%d b=%s", {1}, "a=1 b=%s"},
        {"%5.2f and %-3d", {}, "%5.2f and %-3d"},
        {"only %s", {"one", "two", 3}, "only one"},
        {"no specifier", {"ignored"}, "no specifier"},
    });
}

// Strings may carry spaces and a hex prefix, so " 0x10 " gives 16. Fractions are cut toward zero:
// -2.7 gives -2. NaN and 1e300 have no integer value and give 0, while -1 under %x shows all 64
// bits.
TEST(Format, MismatchedArgumentsAreConverted) {
    expectAll({
        {"%d", {"12"}, "12"},
        {"%d", {" 0x10 "}, "16"},
        {"%d", {2.7}, "2"},
        {"%d", {-2.7}, "-2"},
        {"%d", {true}, "1"},
        {"%f", {"1.5"}, "1.500000"},
        {"%.1f", {3}, "3.0"},
        {"%s %s %s %s", {1, 1.5, true, Value()}, "1 1.5 true nil"},
        {"%s", {Value::table()}, "table"},
        // No numeric reading: written in its readable form, with the width.
        {"[%d]", {"abc"}, "[abc]"},
        {"[%5d]", {Value()}, "[  nil]"},
        {"[%f]", {Value::table()}, "[table]"},
        {"%d", {std::nan("")}, "0"},
        {"%d", {1e300}, "0"},
        {"%x", {-1}, "ffffffffffffffff"},
    });
}

// A rejected specifier uses up no argument: in "%y then %d" the 7 still reaches %d. Dropping a
// flag keeps the width, so %05s pads "ab" with three spaces.
TEST(Format, MalformedOrUnsafeSpecifiersStayText) {
    expectAll({
        {"50%", {1}, "50%"},
        {"ends with %-", {1}, "ends with %-"},
        {"%n%p%*d", {1, 2, 3}, "%n%p%*d"},
        {"%z", {1}, "%z"},
        {"%y then %d", {7}, "%y then 7"},
        // A width or precision too long to be meant stays as written instead of filling memory.
        {"%1000000d", {1}, "%1000000d"},
        {"%.1000000f", {1.0}, "%.1000000f"},
        // Flags that printf leaves undefined for a conversion are dropped.
        {"[%05s][%#s][%#d][% x]", {"ab", "ab", 5, 255}, "[   ab][ab][5][ff]"},
    });
}

TEST(Format, LongResultsAreWrittenWhole) {
    std::string longText(500, 'x');
    EXPECT_EQ(formatValues("<%s>", std::vector<Value>{longText}), "<" + longText + ">");
    EXPECT_EQ(formatValues("%300d", std::vector<Value>{1}).size(), 300u);
    // One digit, the point and 300 decimals make 302.
    EXPECT_EQ(formatValues("%.300f", std::vector<Value>{1.0}).size(), 302u);
}

TEST(Format, TemplateFormTakesPlainValues) {
    std::string name = "Timer";
    // 0.25 is exact in binary, so one decimal is a tie, which goes to the even digit: 0.2, not
    // 0.3.
    EXPECT_EQ(format("%s.%s %d %.1f", name, "setTimer", 7L, 0.25f), "Timer.setTimer 7 0.2");
    EXPECT_EQ(format("%s %s"), "%s %s");
    EXPECT_EQ(format("%d%%", size_t{50}), "50%");
}

}  // namespace
}  // namespace rpg
