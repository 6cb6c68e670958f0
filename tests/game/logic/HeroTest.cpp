#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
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

class HeroTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        handler = makeEventHandler([this](Object*, const Value& args) { updates.push_back(args); });
        RegisterEvent(EventDefine::HERO_INFO_UPDATE, handler, nullptr);
    }
    void TearDown() override {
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
    updateHero(Value::record({{"saveRecord", records(opSaveRecordKey::IsFirstRecharge, Value::list({1}))}}));
    updateHero(Value::record({{"gold", 9000}, {"saveRecord", records(opSaveRecordKey::dailyRecharge, Value::list({3, 7}))}}));
    ASSERT_EQ(updates.size(), 2u);
    const Value& last = updates[1];
    EXPECT_EQ(last["oldProperty"]["gold"], Value(10000));
    EXPECT_EQ(last["newProperty"]["gold"], Value(9000));
    EXPECT_EQ(last["oldProperty"]["level"], Value(30));
    // The old record keeps what it held; a record key the change does not name stays.
    EXPECT_TRUE(last["oldProperty"]["saveRecord"][opSaveRecordKey::dailyRecharge].isNil());
    EXPECT_EQ(last["newProperty"]["saveRecord"][opSaveRecordKey::IsFirstRecharge][1], Value(1));
    EXPECT_EQ(getSaveRecord(opSaveRecordKey::dailyRecharge), Value(3));
    EXPECT_EQ(getSaveRecord(opSaveRecordKey::IsFirstRecharge), Value(1));
    EXPECT_EQ(updates[0]["newProperty"]["gold"], Value(10000)) << "an earlier event's record is not changed later";
}

TEST_F(HeroTest, AnswerFromTheServerUpdatesTheHeroWithTypedValues) {
    deliverAnswer<G2C_HERO_INFO_UPDATE>(opCodes::G2C_HERO_INFO_UPDATE, [](G2C_HERO_INFO_UPDATE& m) {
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
    EXPECT_EQ(getSaveRecord(opSaveRecordKey::IsFirstRecharge), Value(0));
    EXPECT_EQ(updates[0]["oldProperty"]["level"], Value(30));
}

TEST_F(HeroTest, MalformedAnswersAreDroppedWithALineAndChangeNothing) {
    struct Case {
        const char* what;
        std::function<void(G2C_HERO_INFO_UPDATE&)> fill;
    };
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
    expectErrorLine("malformed, dropped");
    EXPECT_TRUE(updates.empty());
}

}  // namespace
}  // namespace rpg
