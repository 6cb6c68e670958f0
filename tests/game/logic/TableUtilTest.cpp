/*
 * Checks the text form of game data values by saving them, loading the text and comparing what
 * comes back. same() is the judge of a round trip; the later tests pin what a save leaves out or
 * cuts short and what a load refuses. tryLoad reports a refusal through its error text, while load
 * returns nil for it and logs a line.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/logic/TableUtil.h"
#include "support/GameTest.h"

namespace rpg {
namespace {

class TableUtilTest : public test::GameTest {};

// Deep equality of data values, types included (1 and 1.0 differ here).
bool same(const Value& a, const Value& b) {
    if (a.type() != b.type()) return false;
    // NaN is unequal to itself, so a plain comparison would reject a NaN that came back intact.
    if (a.isReal()) return std::isnan(a.toNumber()) ? std::isnan(b.toNumber()) : a.toNumber() == b.toNumber();
    if (!a.isTable()) return a == b;
    const Table& ta = *a.tablePtr();
    const Table& tb = *b.tablePtr();
    // Equal sizes let the walk below test only one iterator against its end. The walk is in step,
    // so equal entries in another order count as different; a table that holds itself would
    // recurse without end.
    if (ta.size() != tb.size()) return false;
    auto ia = ta.begin(), ib = tb.begin();
    for (; ia != ta.end(); ++ia, ++ib)
        if (!same(ia->first, ib->first) || !same(ia->second, ib->second)) return false;
    return true;
}

TEST_F(TableUtilTest, RoundTripKeepsTypesOrderAndEveryByte) {
    static const char kBytes[] = "quote \" backslash \\ nl \n cr \r tab \t nul \0 del \x7f utf8 \xe5\x85\x89";
    Value nested = Value::record({{"x", Value::list({1, 2.5, "three"})}});
    Value mixed = Value::table();
    mixed.set("name", "first");
    mixed.set(1, "a");
    mixed.set(3, "gap");
    mixed.set(2, "b");
    mixed.set(1.5, true);
    mixed.set("not a name", false);
    mixed.set("nil", "keyword key");
    mixed.set(-7, 0.0);
    // The lowest 64-bit integer is built by subtraction because its digits alone overflow a long
    // long. 3.0 must come back a real, not the integer 3, and the byte string is given its length
    // because a nul stands inside it.
    const Value cases[] = {
        Value(),
        Value(true),
        Value(int64_t(-9223372036854775807LL - 1)),
        Value(0.1),
        Value(-0.0),
        Value(1e300),
        Value(3.0),
        Value(std::string(kBytes, sizeof kBytes - 1)),
        Value::table(),
        nested,
        mixed,
    };
    for (const Value& v : cases) {
        std::string text = table_util::save(v);
        Value back;
        std::string error;
        ASSERT_TRUE(table_util::tryLoad(text, back, error)) << text << ": " << error;
        EXPECT_TRUE(same(v, back)) << text;
        EXPECT_EQ(text.find('\n'), std::string::npos) << "a saved text is one line";
    }
    EXPECT_EQ(table_util::save(Value::list({1, 2})), "{1,2}");
    EXPECT_EQ(table_util::save(Value::record({{"a", 1}})), "{a=1}");
}

TEST_F(TableUtilTest, InfinitiesSurviveAndWhatHasNoTextIsLeftOut) {
    EXPECT_TRUE(std::isinf(table_util::load(table_util::save(Value(INFINITY))).toNumber()));
    EXPECT_LT(table_util::load(table_util::save(Value(-INFINITY))).toNumber(), 0);
    Value t = Value::record({{"f", Value::function([](std::span<const Value>) { return Value(); })}, {"k", 1}});
    EXPECT_EQ(table_util::save(t), "{k=1}");
}

TEST_F(TableUtilTest, SelfHoldingAndTooDeepTablesAreWrittenAsNil) {
    Value loop = Value::table();
    loop.set("self", loop);
    loop.set("v", 1);
    EXPECT_EQ(table_util::save(loop), "{self=nil,v=1}");
    expectErrorLine("table.save: a table holds itself");
    loop.set("self", Value());  // values hold tables by reference: the loop would outlive the test
    Value deep = Value::table();
    Value cur = deep;
    // With a limit of 64, this hangs 69 tables one inside the other below the first, while deep
    // keeps the top.
    for (int i = 0; i < table_util::kMaxDepth + 5; ++i) {
        Value next = Value::table();
        cur.set(1, next);
        cur = next;
    }
    std::string text = table_util::save(deep);
    expectErrorLine("table.save: tables nested deeper");
    EXPECT_FALSE(table_util::load(text).isNil()) << "what was written reads back";
    // Two references to one table are not a loop.
    Value shared = Value::list({1});
    // Neither path meets the same table twice, so both are written out in full.
    EXPECT_EQ(table_util::save(Value::record({{"a", shared}, {"b", shared}})), "{a={1},b={1}}");
}

TEST_F(TableUtilTest, LoadRefusesEverythingThatIsNotData) {
    const char* refused[] = {
        "os.exit(1)",
        "print('x')",
        "{a=f()}",
        "{f'x'}",
        "{f{1}}",
        "{obj:method()}",
        "function() end",
        "{a=b}",
        "{[f()]=1}",
        "{1,2",
        "{1 2}",
        "\"unterminated",
        "\"line\nbreak\"",
        "\"bad \\q escape\"",
        "\"\\300\"",
        "{[nil]=1}",
        "{[{}]=1}",
        "1 2",
        "--[[comment]] 1",
        "0x10",
        "1e",
        "-",
        "{a=1}}",
        "#",
    };
    for (const char* text : refused) {
        // Starting from 1 shows that a refusal clears the output instead of leaving the old value.
        Value out = Value(1);
        std::string error;
        EXPECT_FALSE(table_util::tryLoad(text, out, error)) << text;
        EXPECT_TRUE(out.isNil()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    std::string error;
    Value out;
    table_util::tryLoad("{a=os.exit(1)}", out, error);
    EXPECT_NE(error.find("a call"), std::string::npos) << error;
    EXPECT_TRUE(table_util::load("print(1)").isNil());
    expectErrorLine("table.load refused: a call or function \"print\" at offset");
}

TEST_F(TableUtilTest, LoadReadsHandWrittenLiterals) {
    // Both separators, both quote marks and a trailing comma are taken; unkeyed entries count from
    // 1, and a nil value is read without error.
    Value v = table_util::load(" { 1 ; 'two' , x = { y = true } , [\"k k\"] = -2.5e1, [10]=nil, } ");
    EXPECT_EQ(v[1], Value(1));
    EXPECT_EQ(v[2], Value("two"));
    EXPECT_EQ(v["x"]["y"], Value(true));
    EXPECT_EQ(v["k k"], Value(-25.0));
    EXPECT_TRUE(v[10].isNil());
    // \65 is a decimal byte, A, and \x42 a hexadecimal one, B.
    EXPECT_EQ(table_util::load("\"\\65\\x42\\t\"").text(), "AB\t");
    EXPECT_TRUE(table_util::load("   ").isNil());
    EXPECT_TRUE(table_util::load("").isNil());
    EXPECT_EQ(table_util::load("99999999999999999999").toNumber(), 1e20) << "too large for an integer reads as a real";
    // One table past the limit: 65 opening braces for a limit of 64.
    std::string deep(table_util::kMaxDepth + 1, '{');
    deep += std::string(table_util::kMaxDepth + 1, '}');
    EXPECT_TRUE(table_util::load(deep).isNil());
    expectErrorLine("tables nested deeper than 64");
}

}  // namespace
}  // namespace rpg
