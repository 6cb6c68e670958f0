/*
 * Feeds made-up server answers to the pet and campaign systems and checks the records and events
 * they leave behind, then tests the random source they share the file with. An answer goes in
 * through deliverAnswer, or as raw bytes, and the system either takes it whole and fires an event
 * or logs an Error line and keeps its old state. The fixture notes fired events as text in one
 * list, in order, so a test can prove that a refused answer fired nothing. Error lines are
 * announced before the step that logs them.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/Packet.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameRandom.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/PetMessages.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "launch/framework/Event.h"
#include "support/GameTest.h"
#include "game/logic/PetRosterAnswer.h"

namespace rpg::test {
namespace {

// Both listeners write into the same list, so a test sees the order across the two events as well
// as their number. Tests that need a quiet start clear the list after their first roster.
class PetRosterTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The order of the two names fixes their places in handlers_: the roster listener is 0 and
        // the queue listener 1, which TearDown relies on.
        for (const char* name : {EventDefine::PET_LIST_UPDATE, EventDefine::CAMPAIGN_ARRAY_UPDATE}) {
            handlers_.push_back(makeEventHandler([this, name](Object*, const Value& a) {
                // An event with a table argument gets its queueType appended, so a queue update of
                // type 5 reads "CAMPAIGN_ARRAY_UPDATE 5", while the roster event, sent without a
                // table, stays the bare name.
                events.push_back(std::string(name) + (a.isTable() ? " " + a["queueType"].toString() : ""));
            }));
            RegisterEvent(name, handlers_.back(), nullptr);
        }
    }
    // The handlers hold a pointer to this fixture, so they must leave the event lists before the
    // fixture goes away, and with the same handler object that was registered.
    void TearDown() override {
        UnRegisterEvent(EventDefine::PET_LIST_UPDATE, handlers_[0], nullptr);
        UnRegisterEvent(EventDefine::CAMPAIGN_ARRAY_UPDATE, handlers_[1], nullptr);
        GameTest::TearDown();
    }
    void roster(std::vector<PetRecordField> pets) {
        deliverAnswer<G2C_PET_LIST>(opCodes::G2C_PET_LIST, [&](G2C_PET_LIST& m) { m.pets = std::move(pets); });
    }
    static PetSystem* pets() { return PetSystem::getInstance(); }
    static CampaignSystem* campaign() { return CampaignSystem::getInstance(); }

    std::vector<std::string> events;

private:
    // Kept because unregistering needs the very handlers that were registered; making new ones
    // from the same lambda would not do.
    std::vector<EventHandler> handlers_;
};

TEST_F(PetRosterTest, TheRosterAnswerReplacesEveryRecord) {
    roster({rosterPet(501, 301, kFoxSkills, {{"quality", 2}}), rosterPet(502, 18000, kWandererSkills)});
    const Value fox = pets()->getPetInfo(501);
    ASSERT_TRUE(fox.isTable());
    EXPECT_EQ(fox["entry"].toInteger(), 301);
    EXPECT_EQ(fox["name"].toString(), "pet 501");
    EXPECT_TRUE(fox["level"].isInteger());
    EXPECT_DOUBLE_EQ(fox["cri_att_dec"].toNumber(), 0.1234);
    EXPECT_TRUE(fox["skill_table"][petSkillType::NORMAL][2003].truthy());
    EXPECT_EQ(pets()->getPetInfoEntry(18000)["id"].toInteger(), 502);
    EXPECT_EQ(events, std::vector<std::string>{"PET_LIST_UPDATE"});

    // The second answer holds only pet 503, so finding 501 gone, by uid and by entry, proves that
    // an answer replaces the roster and does not merge into it.
    roster({rosterPet(503, 18006, kSpriteSkills)});
    EXPECT_TRUE(pets()->getPetInfo(501).isNil());
    EXPECT_TRUE(pets()->getPetInfoEntry(301).isNil());
    EXPECT_EQ(pets()->getPetInfo(503)["entry"].toInteger(), 18006);
    EXPECT_EQ(events.size(), 2u);

    // A role change forgets the roster and lets the pet screen choose its pet again.
    pets()->setNeedToChangePet(false);
    pets()->clearState();
    EXPECT_TRUE(pets()->getPetInfo(503).isNil());
    EXPECT_TRUE(pets()->isNeedToChangePet());
}

// The bad pet stands last in each answer, behind a valid 501 whose level is 99. Level 30 surviving
// shows that the whole answer is checked before the first record is stored.
TEST_F(PetRosterTest, ABadPetLeavesTheRecordsAsTheyWere) {
    roster({rosterPet(501, 301, kFoxSkills)});
    events.clear();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        PetRecordField bad;
        const char* line;
    };
    // rosterPet replaces a number whose name it already has, so the duplicate level has to be
    // pushed on afterwards.
    PetRecordField repeated = rosterPet(9, 18000, "{}");
    repeated.numbers.push_back({"level", 2});
    PetRecordField noTable = rosterPet(9, 18000, "os.exit(1)");
    const Case cases[] = {
        {"a number that is not finite", rosterPet(9, 18000, "{}", {{"speed", nan}}), "pet 9 field \"speed\""},
        {"a field twice", repeated, "pet 9 field \"level\""},
        {"a table text that is no data", noTable, "pet 9 field \"skill_table\""},
        {"no uid", rosterPet(0, 18000, "{}"), "pet 0 of entry 18000 is malformed"},
        {"a uid twice", rosterPet(501, 18000, "{}"), "pet 501 stands twice"},
    };
    for (const Case& c : cases) {
        expectErrorLine(c.line);
        roster({rosterPet(501, 301, kFoxSkills, {{"level", 99}}), c.bad});
        EXPECT_EQ(pets()->getPetInfo(501)["level"].toInteger(), 30) << c.what;
        EXPECT_TRUE(pets()->getPetInfo(9).isNil()) << c.what;
        checkErrorLines();
    }
    // A body cut short is refused whole before any record is read.
    engine::PacketWriter packet;
    // This packet is built by hand because deliverAnswer takes a filled message and could not
    // deliver a damaged one. The id goes first, then the packed body.
    packet.writeU16(opCodes::G2C_PET_LIST);
    auto* scratch = G2C_PET_LIST::New(opCodes::G2C_PET_LIST);
    scratch->pets = {rosterPet(501, 301, kFoxSkills, {{"level", 99}})};
    NetPackWriter writer;
    writer.setWriter(&packet);
    scratch->pack(writer);
    Delete(scratch);
    std::vector<uint8_t> bytes = packet.bytes();
    // Dropping three bytes from the end leaves the first fields readable, so the refusal has to
    // come from the missing tail.
    bytes.resize(bytes.size() - 3);
    expectErrorLine("malformed");
    deliverBytes(bytes);
    EXPECT_EQ(pets()->getPetInfo(501)["level"].toInteger(), 30);
    // Covers the five bad rosters as well as the short packet, since the list was cleared just
    // after the good roster.
    EXPECT_TRUE(events.empty());
}

TEST_F(PetRosterTest, SortedListsAndSkillOrder) {
    // Delivered as 503, 501, 502 with forces 900, 1000, 900. Pet 501 leads by force, and 502
    // before 503 can only come from the uid order, as the answer had them the other way round.
    roster({rosterPet(503, 18006, kSpriteSkills, {{"combateForce", 900}}), rosterPet(501, 301, kFoxSkills),
            rosterPet(502, 18000, "{[1]={[2102]=1, [2101]=1, [7777]=1, [2001]=1}}", {{"combateForce", 900}})});
    auto byForce = [](const Value& a, const Value& b) { return a["combateForce"].toNumber() > b["combateForce"].toNumber(); };
    std::vector<int64_t> uids;
    for (const Value& r : pets()->getPetInfoListBySort(byForce)) uids.push_back(r["id"].toInteger());
    // Equal force keeps the uid order.
    EXPECT_EQ(uids, (std::vector<int64_t>{501, 502, 503}));

    struct Case {
        int64_t uid;
        std::vector<int64_t> order;
    };
    const Case cases[] = {
        {501, {2001, 2002, 2003, 2004}},
        // 2602 and 2603 both unlock at 300: by id.
        {503, {2601, 2602, 2603, 2604}},
        // A skill without a row goes last; equal intimacy 0 (2001, 2101) by id.
        {502, {2001, 2101, 2102, 7777}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PetSystem::getNormalSkillsByIntimate(pets()->getPetInfo(c.uid)), c.order) << c.uid;
    EXPECT_TRUE(PetSystem::getNormalSkillsByIntimate(Value()).empty());
}

TEST_F(PetRosterTest, BattleQueuesAreHandedOutAsCopies) {
    EXPECT_EQ(campaign()->getArrayType(), BattleQueueType::Campaign);
    EXPECT_FALSE(campaign()->getCampaignArray().has_value());
    EXPECT_FALSE(campaign()->isExsitArray());

    campaign()->setArrayType(BattleQueueType::Champion);
    // Six zeros are stored and fire the event, yet count as no formation: isExsitArray needs a pet
    // in some place.
    campaign()->updateCampaignArray({0, 0, 0, 0, 0, 0});
    EXPECT_FALSE(campaign()->isExsitArray());
    campaign()->updateCampaignArray({301, 18000, 0, 0, 0, 0});
    EXPECT_EQ(events, (std::vector<std::string>{"CAMPAIGN_ARRAY_UPDATE 5", "CAMPAIGN_ARRAY_UPDATE 5"}));
    EXPECT_TRUE(campaign()->isExsitArray(BattleQueueType::Champion));
    EXPECT_FALSE(campaign()->isExsitArray(BattleQueueType::Campaign));

    // The getter hands out an optional holding its own array, so writing 18006 into the copy
    // leaves the stored 301 alone.
    PetArray copy = *campaign()->getCampaignArray();
    copy[0] = 18006;
    EXPECT_EQ(*campaign()->getCampaignArray(), (PetArray{301, 18000, 0, 0, 0, 0}));

    // A given type stores under it, whatever the current one is.
    campaign()->updateCampaignArray({18006, 0, 0, 0, 0, 0}, BattleQueueType::RelicMineDefence);
    EXPECT_EQ(events.back(), "CAMPAIGN_ARRAY_UPDATE 8");
    EXPECT_EQ(campaign()->getCampaignArray(BattleQueueType::RelicMineDefence)->front(), 18006);
    EXPECT_EQ(campaign()->getCampaignArray()->front(), 301);

    // A local update of the wrong length is logged but still stored: eight entries lose the last
    // two, and two entries are filled up with zeros to six.
    expectErrorLine("given 8 entries, kept as 6");
    campaign()->updateCampaignArray({1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(*campaign()->getCampaignArray(), (PetArray{1, 2, 3, 4, 5, 6}));
    expectErrorLine("given 2 entries, kept as 6");
    campaign()->updateCampaignArray({1, 2});
    EXPECT_EQ(*campaign()->getCampaignArray(), (PetArray{1, 2, 0, 0, 0, 0}));
}

TEST_F(PetRosterTest, TheFormationAnswerStoresOneQueue) {
    auto answer = [this](int type, std::vector<int32_t> array) {
        deliverAnswer<G2C_CAMPAIGN_ARRAY>(opCodes::G2C_CAMPAIGN_ARRAY, [&](G2C_CAMPAIGN_ARRAY& m) {
            m.queueType = type;
            m.array = std::move(array);
        });
    };
    answer(BattleQueueType::Campaign, {18000, 301, 0, 0, 0, 0});
    EXPECT_EQ(*campaign()->getCampaignArray(), (PetArray{18000, 301, 0, 0, 0, 0}));
    EXPECT_EQ(events, std::vector<std::string>{"CAMPAIGN_ARRAY_UPDATE 1"});

    // An answer from the server is judged more strictly than a local update: five entries, queue 0
    // or a negative pet are refused, and the queue stored before stays.
    expectErrorLine("queue 1 with 5 entries is malformed");
    answer(BattleQueueType::Campaign, {1, 2, 3, 4, 5});
    expectErrorLine("queue 0 with 6 entries is malformed");
    answer(0, {1, 2, 3, 4, 5, 6});
    expectErrorLine("queue 1 with 6 entries is malformed");
    answer(BattleQueueType::Campaign, {-1, 0, 0, 0, 0, 0});
    EXPECT_EQ(*campaign()->getCampaignArray(), (PetArray{18000, 301, 0, 0, 0, 0}));
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(PetRosterTest, TheFirstClearAnswerKeepsTheRecordAndTellsTheWindows) {
    std::vector<Value> updates;
    auto handler = makeEventHandler([&](Object*, const Value& a) { updates.push_back(a); });
    RegisterEvent(EventDefine::CAMPAIGN_FIRST_PASS_UPDATE, handler, nullptr);
    auto answer = [this](int stage, const std::string& name) {
        deliverAnswer<G2C_CAMPAIGN_FIRST_PASS>(opCodes::G2C_CAMPAIGN_FIRST_PASS, [&](G2C_CAMPAIGN_FIRST_PASS& m) {
            m.campaignId = stage;
            m.name = name;
            m.videoId = 9001;
            m.roleId = 77;
        });
    };
    answer(1002, "Ayla");
    const Value kept = campaign()->getFirstPass(1002);
    EXPECT_EQ(kept["name"].toString(), "Ayla");
    EXPECT_EQ(kept["videoId"], Value(9001));
    EXPECT_EQ(kept["roleId"], Value(77));
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0]["campaignId"], Value(1002));

    expectErrorLine("stage 0 with name \"Bo\" is malformed");
    answer(0, "Bo");
    expectErrorLine("stage 1003 with name \"\" is malformed");
    answer(1003, "");
    EXPECT_TRUE(campaign()->getFirstPass(1003).isNil());
    EXPECT_EQ(updates.size(), 1u);
    UnRegisterEvent(EventDefine::CAMPAIGN_FIRST_PASS_UPDATE, handler, nullptr);
}

TEST_F(PetRosterTest, TheRandomSourceCanBeFixed) {
    // Fixed values are held to the asked range: 4 stays, 9 becomes 6 and -2 becomes 1. After these
    // three the draws are free again, so the loop checks only the bounds.
    setGameRandomSequence({4, 9, -2});
    EXPECT_EQ(GameRandom(1, 6), 4);
    EXPECT_EQ(GameRandom(1, 6), 6);
    EXPECT_EQ(GameRandom(1, 6), 1);
    for (int i = 0; i < 50; ++i) {
        const int drawn = GameRandom(1, 6);
        EXPECT_GE(drawn, 1);
        EXPECT_LE(drawn, 6);
    }
    EXPECT_EQ(GameRandom(3, 3), 3);

    // A seed gives the same free draws each time.
    std::vector<int> first, second;
    // Seeding inside the loop restarts the source before each run of twenty draws; seeding once
    // outside would let the second run continue the first.
    for (std::vector<int>* draws : {&first, &second}) {
        seedGameRandom(7);
        for (int i = 0; i < 20; ++i) draws->push_back(GameRandom(1, 1000));
    }
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace rpg::test
