#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/Value.h"

namespace rpg {
namespace {

std::vector<std::string> keysOf(const Value& t) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : *t.tablePtr()) keys.push_back(k.toString());
    return keys;
}

TEST(Value, ReadableFormAndTruthOfEachKind) {
    struct Case {
        Value value;
        const char* text;
        const char* typeName;
        bool truthy;
    };
    const Case cases[] = {
        {Value(), "nil", "nil", false},
        {Value(false), "false", "boolean", false},
        {Value(true), "true", "boolean", true},
        {Value(0), "0", "number", true},
        {Value(-12), "-12", "number", true},
        {Value(1.5), "1.5", "number", true},
        {Value(0.1), "0.1", "number", true},
        {Value(1e20), "1e+20", "number", true},
        {Value(""), "", "string", true},
        {Value("abc"), "abc", "string", true},
        {Value::table(), "table", "table", true},
        {Value::function([](std::span<const Value>) { return Value(); }), "function", "function", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.value.toString(), c.text);
        EXPECT_STREQ(c.value.typeName(), c.typeName);
        EXPECT_EQ(c.value.truthy(), c.truthy);
    }
}

TEST(Value, NumbersFromTextAndFallbacks) {
    EXPECT_EQ(Value("12").toInteger(), 12);
    EXPECT_EQ(Value(" 0x1F ").toInteger(), 31);
    EXPECT_EQ(Value("-7").toInteger(), -7);
    EXPECT_DOUBLE_EQ(Value("1e3").toNumber(), 1000.0);
    EXPECT_EQ(Value("1e3").toInteger(), 1000);
    EXPECT_EQ(Value(2.9).toInteger(), 2);
    EXPECT_EQ(Value(-2.9).toInteger(), -2);
    // No numeric reading: the fallback, never a guess or undefined conversion.
    EXPECT_EQ(Value("abc").toInteger(-1), -1);
    EXPECT_EQ(Value("12abc").toInteger(-1), -1);
    EXPECT_EQ(Value("inf").toInteger(-1), -1);
    EXPECT_EQ(Value("nan").toNumber(-1), -1);
    EXPECT_EQ(Value("").toInteger(-1), -1);
    EXPECT_EQ(Value(true).toInteger(-1), -1);
    EXPECT_EQ(Value(std::numeric_limits<double>::infinity()).toInteger(-1), -1);
    EXPECT_EQ(Value(std::nan("")).toInteger(-1), -1);
    EXPECT_EQ(Value(1e300).toInteger(-1), -1);
    EXPECT_EQ(Value("99999999999999999999").toInteger(-1), -1);
    EXPECT_DOUBLE_EQ(Value("99999999999999999999").toNumber(), 1e20);
}

TEST(Value, EqualityByValueForDataAndByIdentityForReferences) {
    EXPECT_EQ(Value(1), Value(1.0));
    EXPECT_NE(Value(1), Value("1"));
    EXPECT_EQ(Value("a"), Value(std::string("a")));
    EXPECT_NE(Value(), Value(false));
    EXPECT_EQ(Value(), Value());
    EXPECT_NE(Value(std::nan("")), Value(std::nan("")));
    Value t = Value::table();
    EXPECT_EQ(t, Value(t));
    EXPECT_NE(t, Value::table());
    Value f = Value::function([](std::span<const Value>) { return Value(); });
    EXPECT_EQ(f, Value(f));
    EXPECT_NE(f, Value::function([](std::span<const Value>) { return Value(); }));
}

TEST(Value, TableKeepsInsertionOrderAndReferenceSemantics) {
    Value t = Value::record({{"b", 1}, {"a", 2}, {"c", 3}});
    Value alias = t;
    alias.set("d", 4);
    t.set("a", 20);  // a new value keeps the field's place
    EXPECT_EQ(keysOf(t), (std::vector<std::string>{"b", "a", "c", "d"}));
    EXPECT_EQ(t["a"].toInteger(), 20);
    t.set("b", Value());
    EXPECT_EQ(keysOf(t), (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_TRUE(t["b"].isNil());
    EXPECT_EQ(t["c"].toInteger(), 3);  // the index still finds fields behind a removed one
    EXPECT_EQ(t.tablePtr()->size(), 3u);
}

TEST(Value, ListPartFollowsHolesAndFilledGaps) {
    Value t = Value::list({"x", "y", "z"});
    EXPECT_EQ(t.len(), 3u);
    t.set(2, Value());
    EXPECT_EQ(t.len(), 1u);
    t.set(5, "e");
    EXPECT_EQ(t.len(), 1u);
    t.set(2, "y");
    EXPECT_EQ(t.len(), 3u);
    t.set(4, "d");  // fills the gap up to 5
    EXPECT_EQ(t.len(), 5u);
    t.push("f");
    EXPECT_EQ(t.len(), 6u);
    EXPECT_EQ(t[6].text(), "f");
    t.set("name", "n");  // fields that are no position leave the list part alone
    EXPECT_EQ(t.len(), 6u);
}

TEST(Value, WholeRealKeysAreIntegerKeysAndBadKeysAreIgnored) {
    Value t = Value::table();
    t.set(1.0, "one");
    EXPECT_EQ(t[1].text(), "one");
    EXPECT_EQ(t.len(), 1u);
    t.set(1.5, "half");
    EXPECT_EQ(t[1.5].text(), "half");
    t.set(Value(), "nil key");
    t.set(std::nan(""), "nan key");
    t.set(std::nan(""), "nan key");
    EXPECT_EQ(t.tablePtr()->size(), 2u);
    EXPECT_TRUE(t[std::nan("")].isNil());
}

TEST(Value, OperationsOnOtherKindsAreHarmless) {
    Value n(3);
    n.set("a", 1);
    n.push(2);
    EXPECT_TRUE(n["a"].isNil());
    EXPECT_EQ(n.len(), 0u);
    EXPECT_TRUE(n({1, 2}).isNil());
    EXPECT_EQ(n.tablePtr(), nullptr);
    EXPECT_EQ(n.object(), nullptr);
    EXPECT_EQ(Value(3).text(), "");
}

TEST(Value, FunctionReceivesItsArguments) {
    Value sum = Value::function([](std::span<const Value> args) {
        int64_t total = 0;
        for (const auto& a : args) total += a.toInteger();
        return Value(total);
    });
    EXPECT_EQ(sum({1, 2, "3"}).toInteger(), 6);
}

struct Named : Object {};

TEST(Value, ObjectReferenceKnowsWhenTheObjectIsGone) {
    auto* o = new Named();
    o->bindClass(nullptr, "Named");
    Value ref(o);
    Value copy = ref;
    EXPECT_EQ(ref.object(), o);
    EXPECT_EQ(ref.toString(), "Named");
    EXPECT_EQ(ref, copy);
    Value key = Value::table();
    key.set(ref, "found");
    EXPECT_EQ(key[copy].text(), "found");
    delete o;
    EXPECT_EQ(ref.object(), nullptr);
    EXPECT_EQ(copy.toString(), "nil");
    EXPECT_TRUE(Value(static_cast<Object*>(nullptr)).isNil());
}

}  // namespace
}  // namespace rpg
