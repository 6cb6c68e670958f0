/*
 * Checks how the hero's record is read and changed: set whole with setHero, changed in part with
 * updateHero, or changed by a G2C_HERO_INFO_UPDATE answer that is checked before it is applied.
 * The fixture collects the arguments of HERO_INFO_UPDATE, so a test can compare what the getters
 * report with the old and new records an event carried. Numbers such as level 30 and gold 10000
 * are those of the sample hero. A refused answer shows as an error line with `updates` still empty
 * and the fields unchanged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TableUtil.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "launch/framework/Event.h"
#include "support/GameTest.h"

namespace rpg {
namespace {

// A `saveRecord` change of one record.
Value records(int key, const Value& entry) {
    Value t = Value::table();
    t.set(key, entry);
    return t;
}

// gtest builds a new fixture for each test, so `updates` starts empty and its index 0 is the first
// event of that test.
class HeroTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        handler = makeEventHandler([this](Object*, const Value& args) { updates.push_back(args); });
        RegisterEvent(EventDefine::HERO_INFO_UPDATE, handler, nullptr);
    }
    void TearDown() override {
        // The handler captures `this`, so it must come off before the fixture is destroyed; left
        // registered, a later event would write to a dead `updates`.
        UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, handler, nullptr);
        GameTest::TearDown();
    }
    EventHandler handler;
    std::vector<Value> updates;
};

TEST_F(HeroTest, NoHeroBeforeEntryThenTheRecordFieldByField) {
    setHero(Value());
    EXPECT_TRUE(GetHeroPropertyInfo().isNil());
    EXPECT_TRUE(GetHeroProperty("level").isNil());
    EXPECT_TRUE(getSaveRecord(opSaveRecordKey::IsFirstRecharge).isNil());
    setHero(sampleHero());
    EXPECT_EQ(GetHeroProperty("level"), Value(30));
    EXPECT_EQ(GetHeroPropertyInfo()["gold"], Value(10000));
    EXPECT_TRUE(GetHeroProperty("noSuchField").isNil());
    EXPECT_TRUE(updates.empty()) << "setting the whole hero is quiet";
}

TEST_F(HeroTest, UpdateFiresTheOldAndTheNewRecordAndMergesSaveRecordsByKey) {
    // Two changes in a row, each naming one record key. If the second replaced the saveRecord
    // table instead of merging into it, IsFirstRecharge would be lost.
    updateHero(Value::record({{"saveRecord", records(opSaveRecordKey::IsFirstRecharge, Value::list({1}))}}));
    updateHero(Value::record({{"gold", 9000}, {"saveRecord", records(opSaveRecordKey::dailyRecharge, Value::list({3, 7}))}}));
    ASSERT_EQ(updates.size(), 2u);
    const Value& last = updates[1];
    // Gold goes from 10000 to 9000. Level is not part of the change and is still found in the
    // event, so listeners get whole records, not just the changed fields.
    EXPECT_EQ(last["oldProperty"]["gold"], Value(10000));
    EXPECT_EQ(last["newProperty"]["gold"], Value(9000));
    EXPECT_EQ(last["oldProperty"]["level"], Value(30));
    // The old record keeps what it held; a record key the change does not name stays.
    EXPECT_TRUE(last["oldProperty"]["saveRecord"][opSaveRecordKey::dailyRecharge].isNil());
    EXPECT_EQ(last["newProperty"]["saveRecord"][opSaveRecordKey::IsFirstRecharge][1], Value(1));
    // The record holds {3, 7}; getSaveRecord gives its first number, 3.
    EXPECT_EQ(getSaveRecord(opSaveRecordKey::dailyRecharge), Value(3));
    EXPECT_EQ(getSaveRecord(opSaveRecordKey::IsFirstRecharge), Value(1));
    EXPECT_EQ(updates[0]["newProperty"]["gold"], Value(10000)) << "an earlier event's record is not changed later";
}

TEST_F(HeroTest, AnswerFromTheServerUpdatesTheHeroWithTypedValues) {
    deliverAnswer<G2C_HERO_INFO_UPDATE>(opCodes::G2C_HERO_INFO_UPDATE, [](G2C_HERO_INFO_UPDATE& m) {
        // Numbers travel as doubles: a whole one must become an integer value (31), one with a
        // fraction stays real (1.5). 9007199254740992 is 2^53, up to which a double holds every
        // integer exactly, so it must come back unchanged.
        m.numbers = {{"level", 31}, {"store_cash", 9007199254740992.0}, {"rate", 1.5}};
        m.texts = {{"name", "Renamed"}};
        m.saveRecords = {{opSaveRecordKey::IsFirstRecharge, {0, 5}}};
    });
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(GetHeroProperty("level"), Value(31));
    EXPECT_TRUE(GetHeroProperty("level").isInteger());
    EXPECT_EQ(GetHeroProperty("store_cash").toInteger(), 9007199254740992LL);
    EXPECT_TRUE(GetHeroProperty("rate").isReal());
    EXPECT_EQ(GetHeroProperty("name"), Value("Renamed"));
    // A first number of 0 is a value, not an empty record, and must not read as nil.
    EXPECT_EQ(getSaveRecord(opSaveRecordKey::IsFirstRecharge), Value(0));
    EXPECT_EQ(updates[0]["oldProperty"]["level"], Value(30));
}

TEST_F(HeroTest, MalformedAnswersAreDroppedWithALineAndChangeNothing) {
    struct Case {
        const char* what;
        std::function<void(G2C_HERO_INFO_UPDATE&)> fill;
    };
    // The fourth case puts a valid gold of 1 before the bad field, so gold still at 10000
    // afterwards shows that nothing is applied until the whole answer has passed. Save records
    // have a list of their own in the message, which is why the name "saveRecord" is refused among
    // numbers and texts.
    const Case cases[] = {
        {"not a number", [](auto& m) { m.numbers = {{"gold", std::numeric_limits<double>::quiet_NaN()}}; }},
        {"infinite", [](auto& m) { m.numbers = {{"gold", std::numeric_limits<double>::infinity()}}; }},
        {"empty name", [](auto& m) { m.numbers = {{"", 1}}; }},
        {"save record as a number", [](auto& m) { m.numbers = {{"gold", 1}, {"saveRecord", 1}}; }},
        {"save record as a text", [](auto& m) { m.texts = {{"saveRecord", "x"}}; }},
    };
    for (const auto& c : cases) deliverAnswer<G2C_HERO_INFO_UPDATE>(opCodes::G2C_HERO_INFO_UPDATE, c.fill);
    expectErrorLine("G2C_HERO_INFO_UPDATE property");
    EXPECT_TRUE(updates.empty());
    EXPECT_EQ(GetHeroProperty("gold"), Value(10000));

    // A list count the packet cannot hold is caught by the reader before any handler runs.
    deliverBytes({static_cast<uint8_t>(opCodes::G2C_HERO_INFO_UPDATE & 0xFF),
                  static_cast<uint8_t>(opCodes::G2C_HERO_INFO_UPDATE >> 8), 0xFF, 0xFF, 0xFF, 0x7F});
    // After the two bytes of the op code, FF FF FF 7F read low byte first is a count of
    // 2147483647, with no elements behind it.
    expectErrorLine("malformed, dropped");
    EXPECT_TRUE(updates.empty());
}

TEST_F(HeroTest, SaveRecordsHoldANumberATextOrATable) {
    // Keys the tests pick: the records' kinds are the server's, not the client's.
    constexpr int kCount = 7001, kBuff = 7002, kUnlocked = 7003, kBodies = 7004;
    // A record brings either numbers or a saved text. From numbers getSaveRecord gives the first;
    // a saved text is parsed and the parsed value is given whole, so "false" must come back as
    // false and not as nil.
    deliverAnswer<G2C_HERO_INFO_UPDATE>(opCodes::G2C_HERO_INFO_UPDATE, [](G2C_HERO_INFO_UPDATE& m) {
        m.saveRecords = {{kCount, {4, 1700000000}},
                         {kBuff, {}, "'att'"},
                         {kUnlocked, {}, "{[60001]=1;[60003]=0}"},
                         {kBodies, {}, "{18010;18012}"},
                         {opSaveRecordKey::dailyRecharge, {}, "false"}};
    });
    ASSERT_EQ(updates.size(), 1u);
    struct Case {
        const char* what;
        int key;
        Value expected;
    };
    Value unlocked = Value::table();
    unlocked.set(60001, 1);
    unlocked.set(60003, 0);
    const Case cases[] = {
        {"a number", kCount, Value(4)},
        {"a text", kBuff, Value("att")},
        {"a map", kUnlocked, unlocked},
        {"a list", kBodies, Value::list({18010, 18012})},
        {"false", opSaveRecordKey::dailyRecharge, Value(false)},
    };
    for (const auto& c : cases) {
        const Value got = getSaveRecord(c.key);
        if (c.expected.isTable()) EXPECT_EQ(table_util::save(got), table_util::save(c.expected)) << c.what;
        else EXPECT_EQ(got, c.expected) << c.what;
    }
    // A record of numbers keeps all of them; the value is the first.
    EXPECT_EQ(GetHeroProperty("saveRecord")[kCount][2], Value(1700000000));

    // A later answer changes one record and leaves the others; a saved nil, like no value at all,
    // clears a record.
    deliverAnswer<G2C_HERO_INFO_UPDATE>(opCodes::G2C_HERO_INFO_UPDATE, [](G2C_HERO_INFO_UPDATE& m) {
        m.saveRecords = {{kBuff, {}, "nil"}, {kCount, {}}};
    });
    EXPECT_TRUE(getSaveRecord(kBuff).isNil());
    EXPECT_TRUE(getSaveRecord(kCount).isNil());
    EXPECT_EQ(getSaveRecord(kBodies)[2], Value(18012));
    // The records counted in pairs still read as a table, and may come as a saved table as well.
    deliverAnswer<G2C_HERO_INFO_UPDATE>(opCodes::G2C_HERO_INFO_UPDATE, [](G2C_HERO_INFO_UPDATE& m) {
        // This key is read in pairs of key and value: {11, 2, 12, 5} becomes [11]=2 and [12]=5,
        // where kCount above kept its numbers as a plain list.
        m.saveRecords = {{opSaveRecordKey::itemMgrCountLimit, {11, 2, 12, 5}},
                         {opSaveRecordKey::itemMgrWeekLimit, {}, "{[11]=9}"}};
    });
    EXPECT_EQ(getSaveRecord(opSaveRecordKey::itemMgrCountLimit)[12], Value(5));
    EXPECT_EQ(getSaveRecord(opSaveRecordKey::itemMgrWeekLimit)[11], Value(9));
}

TEST_F(HeroTest, AMalformedSaveRecordDropsTheWholeAnswerWithALine) {
    // Closed beforehand, so the last check can tell whether a dropped answer opened it.
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_HUNDUN, false);
    struct Case {
        const char* what;
        HeroSaveRecordField record;
        const char* line;
    };
    // A saved text is parsed as data: os.exit(1) would end the test process if it were run. In the
    // last case {15, 4, 301} pairs 15 with 4 and leaves 301 without a partner.
    const Case cases[] = {
        {"a saved text that is no data", {7001, {}, "{a=b}"}, "G2C_HERO_INFO_UPDATE record 7001 saved value is malformed"},
        {"a call in the saved text", {7001, {}, "os.exit(1)"}, "G2C_HERO_INFO_UPDATE record 7001 saved value is malformed"},
        {"text after the value", {7001, {}, "1 2"}, "G2C_HERO_INFO_UPDATE record 7001 saved value is malformed"},
        {"numbers and a saved value", {7001, {1}, "2"}, "G2C_HERO_INFO_UPDATE record 7001 holds both numbers and a saved value, answer dropped"},
        {"an odd pair list", {opSaveRecordKey::quickRecruitList, {15, 4, 301}}, "G2C_HERO_INFO_UPDATE record 33 is not a list of pairs, answer dropped"},
    };
    for (const auto& c : cases) {
        // The good record and the gold in the same answer are dropped with the bad record, and
        // the open functions it carries open nothing.
        deliverAnswer<G2C_HERO_INFO_UPDATE>(opCodes::G2C_HERO_INFO_UPDATE, [&](G2C_HERO_INFO_UPDATE& m) {
            m.numbers = {{"gold", 1}};
            m.saveRecords = {{opSaveRecordKey::GuideFuncOpen, {GuideFuncDefine::FIELD_FUNC_HUNDUN}}, c.record};
        });
        expectErrorLine(c.line);
        EXPECT_TRUE(updates.empty()) << c.what;
    }
    EXPECT_EQ(GetHeroProperty("gold"), Value(10000));
    EXPECT_TRUE(getSaveRecord(7001).isNil());
    EXPECT_FALSE(GuideSystem::getInstance()->isFuncOpen(GuideFuncDefine::FIELD_FUNC_HUNDUN));
}

// The level-up event comes with a level gained from an answer, never for the entry's first record
// nor for a level that stays or drops.
TEST_F(HeroTest, ALevelGainedFiresTheLevelUpOnce) {
    std::vector<Value> ups;
    EventHandler up = makeEventHandler([&](Object*, const Value& args) { ups.push_back(args); });
    RegisterEvent(EventDefine::HERO_LEVELUP, up, nullptr);
    setHero(Value());
    // `upsAfter` is the running total of events, not the number for that step. Going from 30 to 32
    // raises it by one, since a jump fires a single event with both ends and not one per level.
    const struct {
        const char* what;
        Value change;
        size_t upsAfter;
    } steps[] = {
        {"the entry's whole record", Value::record({{"level", 30}, {"gold", 5}}), 0},
        {"the same level again", Value::record({{"level", 30}, {"experience", 2900}}), 0},
        {"a change without a level", Value::record({{"gold", 7}}), 0},
        {"two levels gained at once", Value::record({{"level", 32}}), 1},
        {"a level lost", Value::record({{"level", 31}}), 1},
    };
    for (const auto& s : steps) {
        updateHero(s.change);
        EXPECT_EQ(ups.size(), s.upsAfter) << s.what;
    }
    // Taken off before the ASSERT, which may leave the function: the handler refers to the local
    // `ups`.
    UnRegisterEvent(EventDefine::HERO_LEVELUP, up, nullptr);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0]["oldLevel"], Value(30));
    EXPECT_EQ(ups[0]["newLevel"], Value(32));
}

}  // namespace
}  // namespace rpg
