/*
 * Compiles short expression texts and checks the value, the type or the error message that comes
 * back. The fixture's eval() and failure() take a text through CsvExpr::compile and then
 * evaluate(), the first expecting both steps to succeed and the second expecting one of them to
 * fail. Tests of functions wrap a compiled expression with CsvExpr::makeFunction, where a failed
 * call gives nil and a log line in place of an error string. CsvGlobals is reached without an
 * object, so names set there outlast the expressions that use them, and the test that changes them
 * puts them back.
 */
#include <cmath>
#include <string>
#include <vector>

#include "core/ScriptError.h"
#include "core/Value.h"
#include "launch/framework/CsvExpr.h"
#include "support/FrameworkTest.h"

namespace rpg {
namespace {

class CsvExprTest : public test::FrameworkTest {
protected:
    // Reports a failed compile with EXPECT, since gtest's ASSERT macros cannot stand in a function
    // that returns a value. The test therefore goes on with a null pointer, which eval() checks
    // for.
    std::shared_ptr<const CsvExpr> compile(const std::string& text, int arity = 0, bool quoteRule = false,
                                           CsvExpr::Form form = CsvExpr::Form::Expression) {
        std::string error;
        auto expr = CsvExpr::compile(text, form, arity, quoteRule, error);
        EXPECT_TRUE(expr) << text << ": " << error;
        return expr;
    }

    // The arity decides which argument names the compiler knows, while args holds what the
    // evaluation receives. They are separate so that a test can pass fewer values than the arity,
    // as "c" with arity 3 and one value does.
    Value eval(const std::string& text, std::vector<Value> args = {}, int arity = 0) {
        auto expr = compile(text, arity);
        if (!expr) return Value();
        Value out;
        std::string error;
        EXPECT_TRUE(expr->evaluate(args, out, error)) << text << ": " << error;
        return out;
    }

    // The message of a text that fails to compile, or of its evaluation.
    std::string failure(const std::string& text) {
        std::string error;
        auto expr = CsvExpr::compile(text, CsvExpr::Form::Expression, 0, false, error);
        // The prefix tells the two stages apart, so a case also fixes when its error is found: an
        // unknown name stops the compile, while 1 % 0 compiles and fails in the evaluation.
        if (!expr) return "compile: " + error;
        Value out;
        if (!expr->evaluate({}, out, error)) return "eval: " + error;
        ADD_FAILURE() << text << " gave " << out.toString();
        return "";
    }
};

// Type and printed text are both compared, because 6 / 2 prints as 3 and just its type shows that
// division gave a real. The result of % takes the sign of the divisor: -7 % 3 is 2 and 7 % -3 is
// -2. An integer result beyond 64 bits turns into a real: 4611686018427387904 * 4 is 2^64, shown
// as 1.844674407371e+19.
TEST_F(CsvExprTest, ArithmeticKeepsIntegersExactAndDivisionGivesReals) {
    struct Case {
        const char* text;
        Value::Type type;
        const char* shown;
    };
    const Case cases[] = {
        {"1 + 2", Value::Type::Integer, "3"},
        {"1 - 2 - 3", Value::Type::Integer, "-4"},
        {"2 * 3 + 4", Value::Type::Integer, "10"},
        {"2 * (3 + 4)", Value::Type::Integer, "14"},
        {"-2 * 3", Value::Type::Integer, "-6"},
        {"- -2", Value::Type::Integer, "2"},
        {"7 / 2", Value::Type::Real, "3.5"},
        {"6 / 2", Value::Type::Real, "3"},
        {"7 % 3", Value::Type::Integer, "1"},
        {"-7 % 3", Value::Type::Integer, "2"},
        {"7 % -3", Value::Type::Integer, "-2"},
        {"7.5 % 2", Value::Type::Real, "1.5"},
        {"-9223372036854775807 - 1", Value::Type::Integer, "-9223372036854775808"},
        {"-9223372036854775807 % -1", Value::Type::Integer, "0"},
        {"9223372036854775807 + 1", Value::Type::Real, "9.2233720368548e+18"},
        {"4611686018427387904 * 4", Value::Type::Real, "1.844674407371e+19"},
        {"0x10 + 1", Value::Type::Integer, "17"},
        {"1e2", Value::Type::Real, "100"},
        {".5 + 1", Value::Type::Real, "1.5"},
        {"1 / 0", Value::Type::Real, "inf"},
        {"-1 / 0", Value::Type::Real, "-inf"},
        {"1.5 % 0", Value::Type::Real, "nan"},
    };
    for (const auto& c : cases) {
        Value v = eval(c.text);
        EXPECT_EQ(v.type(), c.type) << c.text;
        // A nan is replaced by a fixed word, since its printed form may carry a sign on some
        // platforms.
        EXPECT_EQ(std::string(c.shown), std::isnan(v.toNumber()) ? "nan" : v.toString()) << c.text;
    }
    EXPECT_TRUE(std::isnan(eval("0 / 0").toNumber()));
}

// The words and and or give back one of their operands, not a boolean: 1 and 2 is 2, nil and 2 is
// nil, 4 or 5 is 4. Zero counts as true, so not 0 is false. The word not binds tighter than ==, so
// not 1 == 2 compares false with 2.
TEST_F(CsvExprTest, ComparisonAndLogicGiveTheValuesOfTheirOperands) {
    struct Case {
        const char* text;
        Value expected;
    };
    const Case cases[] = {
        {"1 < 2", true},           {"2 <= 2", true},      {"3 > 4", false},        {"3 >= 3.0", true},
        {"1 == 1.0", true},        {"1 ~= 2", true},      {"1 != 1", false},       {"\"a\" < \"b\"", true},
        {"\"a\" == \"a\"", true},  {"{} == {}", false},   {"nil == false", false}, {"1 and 2", 2},
        {"nil and 2", Value()},    {"false or 3", 3},     {"4 or 5", 4},           {"not nil", true},
        {"not 0", false},          {"1 < 2 and 3", 3},    {"1 + 1 == 2", true},    {"not 1 == 2", false},
    };
    for (const auto& c : cases) {
        Value v = eval(c.text);
        // The type is checked apart from the value, so that an equal number of the other kind
        // would still be noticed.
        EXPECT_EQ(v.type(), c.expected.type()) << c.text;
        EXPECT_EQ(v, c.expected) << c.text;
    }
}

TEST_F(CsvExprTest, TablesFieldsAndCalls) {
    // Items without a key are numbered on their own, whatever keyed items stand between them: 1,
    // "two", 5 and {6} take the indexes 1 to 4, which gives the length 4. A semicolon separates
    // like a comma, and a trailing separator adds nothing.
    Value t = eval("{1, \"two\", x = 3, [\"k\"] = 4; 5, {6},}");
    ASSERT_TRUE(t.isTable());
    EXPECT_EQ(t.len(), 4u);
    EXPECT_EQ(t[2], Value("two"));
    EXPECT_EQ(t["x"], Value(3));
    EXPECT_EQ(t["k"], Value(4));
    EXPECT_EQ(t[3], Value(5));
    EXPECT_EQ(t[4][1], Value(6));

    EXPECT_EQ(eval("{a = {b = 5}}.a.b"), Value(5));
    EXPECT_EQ(eval("{1, 2, 3}[1 + 1]"), Value(2));
    EXPECT_EQ(eval("{[1 + 1] = \"x\"}[2]"), Value("x"));
    // Field access on anything but a table reads as nil.
    EXPECT_TRUE(eval("(5).x").isNil());
    EXPECT_TRUE(eval("\"text\"[1]").isNil());
    EXPECT_TRUE(eval("{}.missing.deeper").isNil());

    // Two layers of escapes are at work. The C++ literal yields the text "a\"b\\\n\t", and CsvExpr
    // then decodes that to a quote, a backslash, a line feed and a tab among the letters.
    EXPECT_EQ(eval("\"a\\\"b\\\\\\n\\t\""), Value("a\"b\\\n\t"));
    EXPECT_EQ(eval("math.floor(2.7)"), Value(2));
    EXPECT_EQ(eval("math.ceil(2.1)"), Value(3));
    EXPECT_EQ(eval("math.max(1, 5.5, 3)"), Value(5.5));
    EXPECT_EQ(eval("math.min(2.5, 1)"), Value(1));
    EXPECT_EQ(eval("math.abs(-3)"), Value(3));
    EXPECT_TRUE(eval("math.huge > 1e308").asBool());
}

TEST_F(CsvExprTest, MalformedTextsAndFailedEvaluationsAreReported) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Columns count from 1, so the end of the three characters "1 +" is column 4. A name such as
    // os is refused while compiling, whereas math.nothing is a missing field of a known name and
    // fails when the nil is called.
    const Case cases[] = {
        {"1 +", "compile: unexpected the end at column 4"},
        {"1 2", "compile: unexpected number 2"},
        {"{1,,2}", "compile: unexpected symbol"},
        {"{x = }", "compile: unexpected symbol"},
        {"(1", "compile: expected ')'"},
        {"a.", "compile: unknown name 'a'"},
        {"{}.", "compile: expected a field name"},
        {"12abc", "compile: malformed number"},
        {"1..2", "compile: malformed number"},
        {"\"open", "compile: unfinished text"},
        {"\"bad \\q\"", "compile: unknown escape '\\q'"},
        {"!1", "compile: unexpected character '!'"},
        {"os.exit(1)", "compile: unknown name 'os'"},
        {"1 % 0", "eval: integer modulo by zero"},
        {"1 + \"2\"", "eval: arithmetic on a string value"},
        {"-{}", "eval: arithmetic on a table value"},
        {"1 < \"a\"", "eval: comparison of a number with a string value"},
        {"5()", "eval: attempt to call a number value"},
        {"math.nothing(1)", "eval: attempt to call a nil value"},
        {"math.floor(\"x\")", "eval: bad argument #1 to math.floor (number expected)"},
        {"{[nil] = 1}", "eval: table key is nil"},
        {"{[0/0] = 1}", "eval: table key is nan"},
    };
    // Messages are matched as a part of the whole, so a case may leave out the column. The
    // streamed failure() runs again just when the check fails, as gtest evaluates it then.
    for (const auto& c : cases) EXPECT_NE(failure(c.text).find(c.message), std::string::npos) << c.text << " -> " << failure(c.text);
}

// The limit is exact: kMaxDepth nested tables pass and one more is refused. The runs of 100000
// signs must end in the same message, not in an exhausted stack.
TEST_F(CsvExprTest, NestingIsLimited) {
    auto nested = [](int depth) { return std::string(static_cast<size_t>(depth), '{') + std::string(static_cast<size_t>(depth), '}'); };
    EXPECT_TRUE(eval(nested(CsvExpr::kMaxDepth)).isTable());
    EXPECT_NE(failure(nested(CsvExpr::kMaxDepth + 1)).find("nested too deeply"), std::string::npos);
    EXPECT_NE(failure(std::string(100000, '(') + "1").find("nested too deeply"), std::string::npos);
    EXPECT_NE(failure(std::string(100000, '-') + "1").find("nested too deeply"), std::string::npos);

    // A flat sum nests too, because the whole sum so far is the left operand of the next addition.
    // Thirty additions give 31, and 30000 more are refused although the text has no brackets.
    std::string sum = "1";
    for (int i = 0; i < 30; ++i) sum += " + 1";
    EXPECT_EQ(eval(sum), Value(31));
    for (int i = 0; i < 30000; ++i) sum += " + 1";
    EXPECT_NE(failure(sum).find("nested too deeply"), std::string::npos);
}

TEST_F(CsvExprTest, ArgumentsAndRegisteredNames) {
    EXPECT_EQ(eval("a + b", {2, 3}, 2), Value(5));
    EXPECT_TRUE(eval("c", {1}, 3).isNil());  // a missing argument is nil
    std::string error;
    EXPECT_FALSE(CsvExpr::compile("a + b", CsvExpr::Form::Expression, 1, false, error));
    EXPECT_NE(error.find("unknown name 'b'"), std::string::npos);

    // The name has to be registered before the compile, which refuses unknown names. Its value is
    // looked up later, so the same function gives 80 + 1 and then 90 + 1.
    CsvGlobals::set("MAX_LEVEL", 80);
    auto expr = compile("MAX_LEVEL + a", 1);
    Value fn = CsvExpr::makeFunction(expr, "x.csv", 3);
    EXPECT_EQ(fn({1}), Value(81));
    CsvGlobals::set("MAX_LEVEL", 90);  // read again at each call
    EXPECT_EQ(fn({1}), Value(91));
    // Setting nil removes the name, but the function compiled earlier still refers to it. The call
    // then adds 1 to nil, and the failure comes out as nil and a log line with the file and line
    // given to makeFunction.
    CsvGlobals::set("MAX_LEVEL", Value());
    EXPECT_FALSE(CsvGlobals::has("MAX_LEVEL"));
    EXPECT_TRUE(fn({1}).isNil());
    EXPECT_TRUE(logged("CsvExpr.call x.csv line 3: arithmetic on a nil value"));

    // A built-in handed back to the program raises on a wrong argument, as a programming error does.
    EXPECT_THROW(eval("math.floor")({"x"}), ScriptError);

    // After math has been removed, reset() must bring the built-ins back. Other tests in this
    // process evaluate math functions and depend on that.
    CsvGlobals::set("math", Value());
    CsvGlobals::reset();
    EXPECT_TRUE(CsvGlobals::get("math")["floor"].isFunction());
}

// With a bound to the function itself, a(a) would recurse without end. The refusal has to reach
// the caller as nil and a log line, not as an exception.
TEST_F(CsvExprTest, FunctionsHandedToThemselvesStopAtTheCallLimit) {
    Value self = CsvExpr::makeFunction(compile("a(a)", 1), "loop.csv", 7);
    Value result;
    EXPECT_NO_THROW(result = self({self}));
    EXPECT_TRUE(result.isNil());
    EXPECT_TRUE(logged("CsvExpr.call loop.csv line 7: expression calls nested too deeply"));

    // Each call calling itself twice would take 2^64 calls; the work of one outermost call is bounded.
    Value twice = CsvExpr::makeFunction(compile("a(a) or a(a)", 1), "fan.csv", 1);
    EXPECT_NO_THROW(result = twice({twice}));
    EXPECT_TRUE(logged("CsvExpr.call fan.csv line 1: expression calls too many functions"));
    // The count of calls belongs to one outermost call. After fan.csv has used up its share, a new
    // function must still run and give 1 + 1.
    log().clearLines();
    EXPECT_EQ(CsvExpr::makeFunction(compile("a + 1", 1), "ok.csv", 1)({1}), Value(2));

    // A caller's function that raises is an evaluation error of the cell, not an escape.
    Value raising = Value::function([](std::span<const Value>) -> Value { throw ScriptError("boom"); });
    Value call = CsvExpr::makeFunction(compile("a()", 1), "r.csv", 2);
    EXPECT_NO_THROW(result = call({raising}));
    EXPECT_TRUE(logged("CsvExpr.call r.csv line 2: boom"));
}

// One compiled text evaluated again and again, as a text standing in many cells is: each result is
// a table of its own with the keys a field-by-field build gives, whatever the values that come.
TEST_F(CsvExprTest, EvaluatingAgainMakesTablesOfTheirOwn) {
    // Pairs are listed in the table's own iteration order, so the expected strings fix the order
    // of keys as well as their values. The length follows the # sign, and a nested table shows as
    // the bare word table.
    auto keysAndValues = [](const Value& t) {
        std::string shown;
        for (const auto& [k, v] : *t.tablePtr()) shown += k.toString() + "=" + v.toString() + " ";
        return shown + "#" + std::to_string(t.len());
    };
    struct Case {
        const char* text;
        std::vector<Value> args;  // one evaluation each, with that value as a
        std::vector<std::string> expected;
    };
    // A nil value leaves its key out: {a, 2, 3} with nil has no index 1 and so the length 0. Nil
    // stands between other values, so the set of keys changes and then changes back. Of two items
    // with one key the later wins, and 1.0 is the same key as 1.
    const Case cases[] = {
        {"{1, x = a, [\"k\"] = 2 * 3, {a}}", {1, 2, Value(), 4},
         {"1=1 x=1 k=6 2=table #2", "1=1 x=2 k=6 2=table #2", "1=1 k=6 2=table #2", "1=1 x=4 k=6 2=table #2"}},
        {"{a, 2, 3}", {1, 5, Value(), 6}, {"1=1 2=2 3=3 #3", "1=5 2=2 3=3 #3", "2=2 3=3 #0", "1=6 2=2 3=3 #3"}},
        {"{x = 1, x = a}", {7, 8, 9}, {"x=7 #0", "x=8 #0", "x=9 #0"}},
        {"{[1] = \"a\", a}", {7, 8, 9}, {"1=7 #1", "1=8 #1", "1=9 #1"}},
        {"{a, [1.0] = \"b\", [2] = a}", {7, 8, 9}, {"1=b 2=7 #2", "1=b 2=8 #2", "1=b 2=9 #2"}},
        {"{[a] = 1, [\"y\"] = 2}", {"y", "z", "z"}, {"y=2 #0", "z=1 y=2 #0", "z=1 y=2 #0"}},
        {"{p = a, q = 1}", {1, 2, 3}, {"p=1 q=1 #0", "p=2 q=1 #0", "p=3 q=1 #0"}},
        {"{q = 1, p = a}", {1, 2, 3}, {"q=1 p=1 #0", "q=1 p=2 #0", "q=1 p=3 #0"}},
        {"{[10] = a, [true] = 1}", {1, Value(), 3, 4, Value()},
         {"10=1 true=1 #0", "true=1 #0", "10=3 true=1 #0", "10=4 true=1 #0", "true=1 #0"}},
    };
    for (const auto& c : cases) {
        auto expr = compile(c.text, 1);
        ASSERT_TRUE(expr);
        std::vector<Value> results;
        for (size_t i = 0; i < c.args.size(); ++i) {
            Value t;
            std::string error;
            ASSERT_TRUE(expr->evaluate({&c.args[i], 1}, t, error)) << c.text << ": " << error;
            EXPECT_EQ(keysAndValues(t), c.expected[i]) << c.text << " #" << i;
            results.push_back(t);
            // Changing a result changes nothing the next evaluation gives.
            t.set("added", 1);
            t.set(1, "changed");
        }
        // Tables are equal by identity, as {} == {} being false shows. This matters where z is
        // passed twice and both results have the same contents. The earlier results are still
        // held, so their addresses cannot be reused.
        for (size_t i = 1; i < results.size(); ++i) EXPECT_NE(results[i], results[i - 1]) << c.text;
    }
}

// With the rule on, @@ inside a text value becomes one double quote, so "@@x@@" reads as x between
// quotes. The key ["@@"] keeps its signs while the value beside it changes. The TableBody form
// takes the items without the outer braces.
TEST_F(CsvExprTest, QuoteRuleChangesTextValuesOnly) {
    auto expr = compile("\"@@x@@\", {\"a@@\"}, [\"@@\"] = \"@@\", k = \"@@\"", 0, true, CsvExpr::Form::TableBody);
    Value t;
    std::string error;
    ASSERT_TRUE(expr->evaluate({}, t, error));
    EXPECT_EQ(t[1], Value("\"x\""));
    EXPECT_EQ(t[2][1], Value("a\""));
    EXPECT_EQ(t["@@"], Value("\""));
    EXPECT_EQ(t["k"], Value("\""));
}

}  // namespace
}  // namespace rpg
