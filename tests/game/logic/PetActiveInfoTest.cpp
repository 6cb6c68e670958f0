/*
 * Checks how a pet's linkage answer is cleaned and handed on as an event, and how the pet and
 * guide systems answer questions about stones and activated linkages. Answers are delivered as
 * messages or raw bytes, and the fixture's handler collects the map that each PET_ACTIVE_INFO
 * event carries. Bad entries inside a whole answer are dropped with an error line and the rest
 * still fires, whereas a body that cannot be read fires nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Packet.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/PetRosterAnswer.h"
#include "game/logic/messages/PetActiveMessages.h"
#include "game/logic/messages/PetMessages.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "launch/framework/Event.h"
#include "support/GameTest.h"

namespace rpg::test {
namespace {

// A linkage map as text: levels joined by " | ", each level's records "entry owned stage need".
std::string dump(const Value& map) {
    std::string out;
    // Both loops run from 1 up to and including len, as the maps count from 1. Two levels read
    // "18000 1 2 1 | 18000 1 2 1, 18030 0 0 1".
    for (size_t i = 1; i <= map.len(); ++i) {
        if (i > 1) out += " | ";
        const Value level = map.get(static_cast<int64_t>(i));
        for (size_t k = 1; k <= level.len(); ++k) {
            const Value r = level.get(static_cast<int64_t>(k));
            if (k > 1) out += ", ";
            out += r.get(1).toString() + " " + r.get(2).toString() + " " + r.get(3).toString() + " " + r.get(4).toString();
        }
    }
    return out;
}

class PetActiveInfoTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The handler is kept in a member because removing it takes the same handler again. It
        // captures this, so it must be gone before the fixture is.
        handler_ = makeEventHandler([this](Object*, const Value& a) { fired.push_back(a["petActiveInfo"]); });
        RegisterEvent(EventDefine::PET_ACTIVE_INFO, handler_, nullptr);
    }
    void TearDown() override {
        UnRegisterEvent(EventDefine::PET_ACTIVE_INFO, handler_, nullptr);
        GameTest::TearDown();
    }
    void answer(int32_t petEntry, std::vector<PetActiveLevelField> levels) {
        deliverAnswer<G2C_PET_ACTIVE_INFO>(opCodes::G2C_PET_ACTIVE_INFO, [&](G2C_PET_ACTIVE_INFO& m) {
            m.roleId = 77;
            m.petEntry = petEntry;
            m.levels = std::move(levels);
        });
    }
    std::vector<Value> fired;

private:
    EventHandler handler_;
};

TEST_F(PetActiveInfoTest, AnAnswerIsCheckedWholeAndFiredAsTheLinkageMap) {
    struct Case {
        const char* what;
        int32_t pet;
        std::vector<PetActiveLevelField> levels;
        const char* map;
        std::vector<const char*> lines;
    };
    // The fields are in the order that dump prints: entry, owned, stage, need.
    const PetActiveFriendField fine{18000, 1, 2, 1}, other{18030, 0, 0, 1};
    // A dropped friend costs only itself, and the error lines number friends as sent: of the five
    // in the second case only friend 2 remains. Needs of 0 and 11 both fall outside the range.
    // With six friends it is the last, 18030, that goes. Pet 18030 has rows for one level, so the
    // second and third levels sent are cut.
    const Case cases[] = {
        {"as sent", 301, {{{fine}}, {{fine, other}}}, "18000 1 2 1 | 18000 1 2 1, 18030 0 0 1", {}},
        {"a friend that is no pet, a needed stage of 0 or 11, a negative stage",
         301,
         {{{{4242, 1, 1, 1}, fine, {18030, 1, 1, 0}, {18030, 1, 1, 11}, {18030, 1, -1, 1}}}},
         "18000 1 2 1",
         {"level 1 friend 1 (entry 4242", "level 1 friend 3", "level 1 friend 4", "level 1 friend 5"}},
        {"six friends", 301, {{{fine, fine, fine, fine, fine, other}}}, "18000 1 2 1, 18000 1 2 1, 18000 1 2 1, 18000 1 2 1, 18000 1 2 1",
         {"has 6 friends, the first 5 kept"}},
        {"more levels than the rows hold", 18030, {{{other}}, {{fine}}, {}}, "18030 0 0 1",
         {"pet 18030 has 1 linkage levels, 3 sent"}},
        {"a pet without rows", 18010, {{{fine}}}, "", {"pet 18010 has 0 linkage levels"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fired.clear();
        // Expected lines are registered before the answer that logs them, and checkErrorLines
        // closes each case so that a missing line is reported under its own trace.
        for (const char* line : c.lines) expectErrorLine(line);
        answer(c.pet, c.levels);
        // The event fires once even when nothing is left, as for pet 18010, whose map is empty.
        ASSERT_EQ(fired.size(), 1u);
        EXPECT_EQ(dump(fired[0]), c.map);
        checkErrorLines();
    }
}

TEST_F(PetActiveInfoTest, ABodyCutShortFiresNothing) {
    engine::PacketWriter packet;
    // Built by hand, the packet needs its opcode in front of the body, since deliverBytes is given
    // the raw bytes.
    packet.writeU16(opCodes::G2C_PET_ACTIVE_INFO);
    auto* scratch = G2C_PET_ACTIVE_INFO::New(opCodes::G2C_PET_ACTIVE_INFO);
    scratch->petEntry = 301;
    scratch->levels = {{{{18000, 1, 2, 1}}}};
    NetPackWriter writer;
    writer.setWriter(&packet);
    scratch->pack(writer);
    // The body has already been written into the packet, so the scratch message can be released
    // before the bytes are read.
    Delete(scratch);
    std::vector<uint8_t> bytes = packet.bytes();
    // Five bytes off the end leave the opcode and the start of the body intact, so the packet is
    // recognised and fails only while its body is read.
    bytes.resize(bytes.size() - 5);
    expectErrorLine("malformed");
    deliverBytes(bytes);
    EXPECT_TRUE(fired.empty());
}

TEST_F(PetActiveInfoTest, TheUsableStonesAreTheOpenEmptySlotsWithAStoneOfTheirColour) {
    deliverAnswer<G2C_PET_LIST>(opCodes::G2C_PET_LIST, [](G2C_PET_LIST& m) {
        PetRecordField fox = rosterPet(501, 301, kFoxSkills);
        fox.tables.push_back({"magicStoneActiveList", "{[1100]=1, [1101]=1, [1102]=0, [1103]=7110}"});
        m.pets = {fox};
    });
    ItemSystem::getInstance()->setStoreItems(itemRefStore::Gem, {Value::record({{"id", 1}, {"entry", 7110}, {"count", 1}}),
                                                                 Value::record({{"id", 2}, {"entry", 7111}, {"count", 1}})});
    GuideSystem* guide = GuideSystem::getInstance();
    // The feature switch comes first: with it closed the answer is no, although the slots and
    // stones set up above would fit.
    guide->setFuncOpen(GuideFuncDefine::FIELD_FUNC_MODAOSHI, false);
    EXPECT_FALSE(guide->checkPetCanUseGem(301).first);
    guide->setFuncOpen(GuideFuncDefine::FIELD_FUNC_MODAOSHI, true);
    const auto [any, usable] = guide->checkPetCanUseGem(301);
    EXPECT_TRUE(any);
    // 1100 and 1101 are open and have stones of their colour; 1102 is locked, 1103 holds a stone.
    EXPECT_EQ(usable.tablePtr()->size(), 2u);
    EXPECT_TRUE(usable.get(1100).truthy() && usable.get(1101).truthy());
    // The roster holds only the pet of entry 301, so entry 18000 has no slots to offer.
    EXPECT_FALSE(guide->checkPetCanUseGem(18000).first);
}

TEST_F(PetActiveInfoTest, TheActivatedListIsKeptAsGivenAndClearedWithTheState) {
    PetSystem* pets = PetSystem::getInstance();
    EXPECT_EQ(pets->getActivatedList().len(), 0u);
    pets->setActivatedList(Value::list({Value::list({30}), Value::list({10})}));
    EXPECT_EQ(pets->getActivatedList().len(), 2u);
    // A nil list is stored as an empty table, so callers can take the length without a nil check.
    pets->setActivatedList(Value());
    EXPECT_TRUE(pets->getActivatedList().isTable());
    EXPECT_EQ(pets->getActivatedList().len(), 0u);
}

}  // namespace
}  // namespace rpg::test
