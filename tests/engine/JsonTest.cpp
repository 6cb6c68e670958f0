/*
 * Checks a JSON decoder through the Value it hands back: members are asked for by name, array
 * elements by position, and a text that is not one whole JSON value gives an empty result. Cases
 * are string literals decoded in place, with no fixture or shared state. The last two tests cover
 * a second decode that leaves the escapes in strings unresolved but still refuses malformed text.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Json.h"

using rpg::Value;
using rpg::engine::decodeJson;

TEST(JsonTest, ObjectsKeepMemberOrderAndTypes) {
    auto v = decodeJson(R"({"clientVer":"1.2.3","z":1,"a":[1,2.5,"x",true],"n":null})");
    ASSERT_TRUE(v);
    ASSERT_TRUE(v->isTable());
    EXPECT_EQ(v->get("clientVer").text(), "1.2.3");
    EXPECT_TRUE(v->get("z").isInteger());
    Value a = v->get("a");
    EXPECT_EQ(a.len(), 4u);
    // Positions count from 1, so 2 is the real 2.5 and 4 is the true.
    EXPECT_TRUE(a[2].isReal());
    EXPECT_EQ(a[3].text(), "x");
    EXPECT_TRUE(a[4].asBool());
    EXPECT_TRUE(v->get("n").isNil());
    std::string order;
    for (const auto& [k, val] : *v->tablePtr()) order += k.text() + ",";
    // A null member leaves no entry behind: asking for n gives nil, and walking the table never
    // meets it.
    EXPECT_EQ(order, "clientVer,z,a,");
}

TEST(JsonTest, NullInAnArrayKeepsLaterPositions) {
    auto v = decodeJson("[1,null,3]");
    ASSERT_TRUE(v);
    // The null uses up position 2, so the last number stays at 3 instead of moving down.
    EXPECT_TRUE(v->get(2).isNil());
    EXPECT_EQ(v->get(3).toInteger(), 3);
}

TEST(JsonTest, MalformedOrTooDeepGivesNothing) {
    for (const char* bad : {"", "{", "[1,]", "{\"a\":}", "not json", "{} trailing", "\"unterminated"})
        EXPECT_FALSE(decodeJson(bad)) << bad;
    // These 200 nested arrays are well formed, so only the depth limit can refuse them; raising it
    // to 256 lets the same text through.
    std::string deep(200, '[');
    deep += std::string(200, ']');
    EXPECT_FALSE(decodeJson(deep));
    EXPECT_TRUE(decodeJson(deep, 256));
}

TEST(JsonTest, ScalarsAndHugeNumbers) {
    EXPECT_EQ(decodeJson("\"x\"")->text(), "x");
    // This is 2^64 - 1, too large for a signed 64-bit integer, so it arrives as a real.
    EXPECT_TRUE(decodeJson("18446744073709551615")->isReal());
    EXPECT_EQ(decodeJson("[]")->len(), 0u);
}

TEST(JsonTest, PlainTextModeKeepsStringsAsWrittenBetweenTheirQuotes) {
    using rpg::engine::decodeJsonPlainText;
    struct Case {
        const char* json;
        const char* plain;     // the string as plain text
        const char* resolved;  // the same string with its escapes resolved
    };
    const Case cases[] = {
        {R"(["a\nb"])", R"(a\nb)", "a\nb"},
        {R"(["say \"hi\""])", R"(say \"hi\")", "say \"hi\""},  // an escaped quote ends nothing
        {R"(["c:\\dir\\"])", R"(c:\\dir\\)", R"(c:\dir\)"},      // nor does an escaped backslash before the quote
        {R"(["\u0041\/"])", R"(\u0041\/)", "A/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto plain = decodeJsonPlainText(c.json);
        ASSERT_TRUE(plain);
        EXPECT_EQ(plain->get(1).text(), c.plain);
        EXPECT_EQ(decodeJson(c.json)->get(1).text(), c.resolved) << "every other decode resolves escapes";
    }
    // A backslash before a letter JSON has no escape for is kept as well.
    EXPECT_EQ(decodeJsonPlainText(R"(["#r\q"])")->get(1).text(), R"(#r\q)");

    auto detail = decodeJsonPlainText(R"({"txt":"line\n#rnext","url":"","n":3})");
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->get("txt").text(), R"(line\n#rnext)");
    EXPECT_EQ(detail->get("url").text(), "");
    EXPECT_EQ(detail->get("n").toInteger(), 3);
}

TEST(JsonTest, PlainTextModeGivesNothingForWhatIsNoJson) {
    using rpg::engine::decodeJsonPlainText;
    // In the third text the escaped quote leaves the string open, and the fifth has a raw line
    // break inside a string.
    for (const char* bad : {"", "<html>busy</html>", R"({"txt":"open\"})", R"(["ends in \)", "{\"a\":\"x\ny\"}",
                            R"({"a":1,})"})
        EXPECT_FALSE(decodeJsonPlainText(bad)) << bad;
    std::string deep(200, '[');
    deep += std::string(200, ']');
    EXPECT_FALSE(decodeJsonPlainText(deep));
}
