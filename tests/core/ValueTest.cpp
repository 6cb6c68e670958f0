#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <thread>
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

TEST(Value, PositionsSetOutOfOrderKeepTheirOrderAndJoinTheListPart) {
    Value t = Value::table();
    t.set(3, "c");
    t.set("k", "key");
    t.set(1, "a");
    EXPECT_EQ(t.len(), 1u);
    t.set(2.0, "b");  // reaches 3, which was set beyond the end of the list part
    EXPECT_EQ(t.len(), 3u);
    EXPECT_EQ(keysOf(t), (std::vector<std::string>{"3", "k", "1", "2"}));
    t.set(0, "zero");
    t.set(-1, "minus");
    t.set(int64_t{1} << 40, "far");
    EXPECT_EQ(t.len(), 3u);
    EXPECT_EQ(t[0].text(), "zero");
    EXPECT_EQ(t[-1].text(), "minus");
    EXPECT_EQ(t[static_cast<double>(int64_t{1} << 40)].text(), "far");
    t.set("k", Value());  // every later field moves up one place and is still found
    EXPECT_EQ(t[1].text(), "a");
    EXPECT_EQ(t[2].text(), "b");
    EXPECT_EQ(t[3].text(), "c");
    EXPECT_EQ(t[-1].text(), "minus");
    EXPECT_TRUE(t["k"].isNil());
    EXPECT_TRUE(t.tablePtr()->contains(2.0));
    EXPECT_FALSE(t.tablePtr()->contains(4));
}

// Tables of one layout share one key index; a change of keys in any of them stays its own.
TEST(Value, TablesSharingALayoutStayIndependent) {
    Value shape = Value::table();
    shape.set(1, "x");
    shape.set(2, "y");
    shape.set("name", "n");
    auto fill = [&](std::vector<Value> values) {
        Value t = Value::table();
        t.tablePtr()->setLike(*shape.tablePtr(), values);
        return t;
    };
    Value a = fill({10, 20, "a"});
    Value b = fill({11, 21, "b"});
    EXPECT_EQ(keysOf(a), (std::vector<std::string>{"1", "2", "name"}));
    EXPECT_EQ(a.len(), 2u);
    EXPECT_EQ(b["name"].text(), "b");

    a.set(3, 30);
    a.set("name", Value());
    b.set(1, 12);  // a new value only
    shape.set("extra", 1);
    EXPECT_EQ(keysOf(a), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(a.len(), 3u);
    EXPECT_TRUE(a["name"].isNil());
    EXPECT_EQ(keysOf(b), (std::vector<std::string>{"1", "2", "name"}));
    EXPECT_EQ(b.len(), 2u);
    EXPECT_TRUE(b[3].isNil());
    EXPECT_EQ(b[1].toInteger(), 12);
    EXPECT_TRUE(b["extra"].isNil());
    EXPECT_EQ(keysOf(shape), (std::vector<std::string>{"1", "2", "name", "extra"}));
    EXPECT_EQ(shape[1].text(), "x");

    // A nil value, or a table already holding fields, is filled field by field with the same result.
    Value holed = fill({10, Value(), "h", 5});
    EXPECT_EQ(keysOf(holed), (std::vector<std::string>{"1", "name", "extra"}));
    EXPECT_EQ(holed.len(), 1u);
    Value held = Value::record({{"name", "old"}, {"z", 0}});
    std::vector<Value> values = {1, 2, "new", 4};
    held.tablePtr()->setLike(*shape.tablePtr(), values);
    EXPECT_EQ(keysOf(held), (std::vector<std::string>{"name", "z", "1", "2", "extra"}));
    EXPECT_EQ(held["name"].text(), "new");
    EXPECT_EQ(held.len(), 2u);
}

// A row that holds each value once for two keys reads, iterates and changes like one holding
// each value twice; its shape is left as it was.
TEST(Value, FieldsRepeatingValuesActAsFieldsOfTheirOwn) {
    Value shape = Value::table();
    shape.set(1, 10);
    shape.set(2, "x");
    shape.set("id", 10);
    shape.set("name", "x");
    shape.tablePtr()->repeatValues({0, 1, 0, 1});
    auto fill = [&](std::vector<Value> values) {
        Value t = Value::table();
        t.tablePtr()->setRepeating(*shape.tablePtr(), std::move(values));
        return t;
    };
    Value a = fill({20, "y"});
    Value b = fill({30, "z", "unused"});
    EXPECT_EQ(keysOf(a), (std::vector<std::string>{"1", "2", "id", "name"}));
    EXPECT_EQ(a.tablePtr()->size(), 4u);
    EXPECT_EQ(a.len(), 2u);
    EXPECT_EQ(a["id"], Value(20));
    EXPECT_EQ(a[2].text(), "y");
    std::vector<std::string> shown;
    for (const auto& [k, v] : *b.tablePtr()) shown.push_back(k.toString() + "=" + v.toString());
    EXPECT_EQ(shown, (std::vector<std::string>{"1=30", "2=z", "id=30", "name=z"}));

    // A change of one field leaves the field that held the same value as it was.
    a.set(1, 21);
    EXPECT_EQ(a[1], Value(21));
    EXPECT_EQ(a["id"], Value(20));
    b.set("name", Value());
    b.set("more", 1);
    EXPECT_EQ(keysOf(b), (std::vector<std::string>{"1", "2", "id", "more"}));
    EXPECT_EQ(b[2].text(), "z");
    EXPECT_EQ(keysOf(shape), (std::vector<std::string>{"1", "2", "id", "name"}));
    EXPECT_EQ(shape["name"].text(), "x");
    EXPECT_EQ(fill({40, "w"})["name"].text(), "w");

    // A repeated nil, a place out of range or a shape never made so: filled as setLike fills.
    Value holed = fill({Value(), "v"});
    EXPECT_EQ(keysOf(holed), (std::vector<std::string>{"2", "name"}));
    EXPECT_EQ(holed.len(), 0u);
    Value shortOne = fill({50});
    EXPECT_EQ(keysOf(shortOne), (std::vector<std::string>{"1", "id"}));
    Value plain = Value::list({1, 2});
    Value fromPlain = Value::table();
    fromPlain.tablePtr()->setRepeating(*plain.tablePtr(), {7, 8});
    EXPECT_EQ(fromPlain[2], Value(8));
    EXPECT_EQ(fromPlain.len(), 2u);
    // A shape whose keys change is no longer one.
    shape.set("later", 1);
    Value after = fill({60, "u"});
    EXPECT_EQ(after.tablePtr()->size(), 2u);
}

// Random changes against a plain list of fields searched from the front: the order, the length
// and every lookup must agree after each change, also across tables that share a key index.
TEST(Value, TableAgreesWithAPlainListOfFieldsUnderRandomChanges) {
    struct Model {
        std::vector<std::pair<Value, Value>> fields;
        void set(const Value& key, const Value& value) {
            for (size_t i = 0; i < fields.size(); ++i) {
                if (fields[i].first != key) continue;
                if (value.isNil())
                    fields.erase(fields.begin() + static_cast<std::ptrdiff_t>(i));
                else
                    fields[i].second = value;
                return;
            }
            if (!value.isNil()) fields.emplace_back(key, value);
        }
        Value get(const Value& key) const {
            for (const auto& [k, v] : fields)
                if (k == key) return v;
            return Value();
        }
        size_t len() const {
            size_t n = 0;
            while (!get(static_cast<int64_t>(n + 1)).isNil()) ++n;
            return n;
        }
    };
    const Value keys[] = {1, 2, 3, 4, 5, 6, 7, 8, 2.0, 5.0, 0, -2, 100, "a", "b", "1", 1.5, true};
    std::mt19937 random(7);
    auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
    std::vector<Value> tables = {Value::table(), Value::table(), Value::table()};
    std::vector<Model> models(3);
    for (int step = 0; step < 4000; ++step) {
        size_t which = pick(3);
        Value& t = tables[which];
        Model& m = models[which];
        size_t action = pick(10);
        if (action == 0) {
            // Refill from another table's layout, sharing its key index.
            size_t from = pick(3);
            std::vector<Value> values;
            for (size_t i = 0; i < models[from].fields.size(); ++i) values.emplace_back(static_cast<int64_t>(step));
            Value fresh = Value::table();
            fresh.tablePtr()->setLike(*tables[from].tablePtr(), values);
            Model copy;
            for (const auto& field : models[from].fields) copy.set(field.first, Value(static_cast<int64_t>(step)));
            t = fresh;
            m = copy;
        } else if (action == 9 && pick(2) == 0) {
            // Refill from another table's layout with fields that repeat a shorter list of values:
            // field i holds value i % half.
            size_t from = pick(3);
            size_t count = models[from].fields.size();
            size_t half = (count + 1) / 2;
            std::vector<uint32_t> sources;
            for (size_t i = 0; i < count; ++i) sources.push_back(static_cast<uint32_t>(i % half));
            tables[from].tablePtr()->repeatValues(sources);
            std::vector<Value> values;
            for (size_t i = 0; i < half; ++i) values.emplace_back(static_cast<int64_t>(step * 100 + i));
            Value fresh = Value::table();
            fresh.tablePtr()->setRepeating(*tables[from].tablePtr(), values);
            Model copy;
            for (size_t i = 0; i < count; ++i)
                copy.set(models[from].fields[i].first, Value(static_cast<int64_t>(step * 100 + i % half)));
            t = fresh;
            m = copy;
        } else if (action == 1) {
            t.push(step);
            m.set(static_cast<int64_t>(m.len() + 1), step);
        } else {
            const Value& key = keys[pick(std::size(keys))];
            Value value = action < 5 ? Value() : Value(step);
            t.set(key, value);
            m.set(key.isReal() && key.toNumber() == std::floor(key.toNumber()) ? Value(key.toInteger()) : key, value);
        }
        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(testing::Message() << "step " << step << " table " << i);
            const Table& table = *tables[i].tablePtr();
            ASSERT_EQ(table.size(), models[i].fields.size());
            size_t at = 0;
            for (const auto& [k, v] : table) {
                ASSERT_EQ(k, models[i].fields[at].first);
                ASSERT_EQ(v, models[i].fields[at].second);
                ++at;
            }
            ASSERT_EQ(table.len(), models[i].len());
            for (const auto& key : keys) ASSERT_EQ(table.get(key), models[i].get(key)) << key.toString();
        }
    }
}

// Tables and functions made while an arena scope stands outlive it as long as they are held, keep
// working when they change and grow, and give their memory back once the last of them goes, on
// whichever thread that is (the sanitizers of the debug build see a room used after its arena went,
// or an arena never given back).
TEST(Value, TablesMadeInAnArenaLiveAsLongAsTheyAreHeld) {
    Value kept, keptFunction, keptInner;
    {
        TableArenaScope arena;
        Value shape = Value::table();
        shape.set(1, 1);
        shape.set("id", 1);
        shape.tablePtr()->repeatValues({0, 0});
        std::vector<Value> rows;
        for (int i = 0; i < 3000; ++i) {
            Value row = Value::table();
            std::vector<Value> values = {i};
            row.tablePtr()->setRepeating(*shape.tablePtr(), std::span<Value>(values));
            row.set("inner", Value::list({i, "a long text that does not fit in a short string"}));
            rows.push_back(row);
        }
        kept = rows[1234];
        keptInner = rows[17]["inner"];
        keptFunction = Value::function([kept](std::span<const Value>) { return kept["id"]; });
        {
            // An inner scope serves while it stands; the outer one serves again after it.
            TableArenaScope inner;
            rows.push_back(Value::list({"inner"}));
        }
        rows.push_back(Value::list({"outer again"}));
        EXPECT_EQ(rows.back()[1].text(), "outer again");
    }
    EXPECT_EQ(keptFunction({}), Value(1234));
    // Changes after the scope: the row stops repeating its values and grows, on the heap.
    kept.set(1, 99);
    for (int i = 0; i < 100; ++i) kept.set(Value("more" + std::to_string(i)), i);
    EXPECT_EQ(kept[1], Value(99));
    EXPECT_EQ(kept["id"], Value(1234));
    EXPECT_EQ(kept["more99"], Value(99));
    EXPECT_EQ(kept["inner"][2].text(), "a long text that does not fit in a short string");
    kept = Value();
    // The last of them goes on another thread, and one of them made there takes the heap.
    std::thread([&] {
        EXPECT_EQ(keptInner[1], Value(17));
        keptInner.push(Value::table());
        keptInner = Value();
        keptFunction = Value();
    }).join();
}

// Rooms given back on other threads while the scope still stands.
TEST(Value, TablesOfAStandingArenaMayGoOnOtherThreads) {
    TableArenaScope arena;
    std::vector<Value> rows;
    for (int i = 0; i < 4000; ++i) rows.push_back(Value::list({i, Value::table()}));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&rows, t] {
            for (size_t i = static_cast<size_t>(t); i < rows.size(); i += 4) rows[i] = Value();
        });
    for (auto& t : threads) t.join();
    Value after = Value::list({"after"});
    EXPECT_EQ(after[1].text(), "after");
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

// Freed objects give their slots back and new objects take them: a reference made for the old
// object must read as gone, never as the newcomer, also when objects come and go on several threads.
TEST(Value, AReferenceNeverReachesTheObjectThatTookItsSlotAfterIt) {
    std::vector<ObjectRef> gone;
    for (int i = 0; i < 64; ++i) {
        auto* o = new Named();
        gone.push_back(ObjectRef(o));
        delete o;
    }
    std::vector<std::unique_ptr<Named>> live;
    for (int i = 0; i < 64; ++i) live.push_back(std::make_unique<Named>());
    for (const ObjectRef& ref : gone) EXPECT_EQ(ref.get(), nullptr);
    for (const auto& o : live) {
        const ObjectRef ref(o.get());
        EXPECT_EQ(ref.get(), o.get());
        for (const ObjectRef& old : gone) EXPECT_FALSE(ref == old);
    }

    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&wrong] {
            std::vector<std::pair<Named*, ObjectRef>> mine;
            for (int i = 0; i < 2000; ++i) {
                auto* o = new Named();
                mine.emplace_back(o, ObjectRef(o));
                if (i % 3 == 0) {
                    delete mine.front().first;
                    if (mine.front().second.get() != nullptr) ++wrong;
                    mine.erase(mine.begin());
                }
            }
            for (auto& [o, ref] : mine) {
                if (ref.get() != o) ++wrong;
                delete o;
            }
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(wrong.load(), 0);
}

}  // namespace
}  // namespace rpg
