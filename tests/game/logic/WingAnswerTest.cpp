/*
 * Delivers G2C_WING_INFO answers and checks what WingSystem holds afterwards. Each answer starts
 * from one valid set of fields, which a test may then spoil. A handler on WING_UPDATE samples the
 * system while the event is firing, so the tests can tell how often it fired and whether flag and
 * record already agreed. An answer with a field out of range has to leave record and flag as they
 * were and fire nothing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/WingMessages.h"
#include "game/logic/systems/WingSystem.h"
#include "launch/framework/Event.h"
#include "support/GameTest.h"

namespace rpg::test {
namespace {

class WingAnswerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Adds one entry per event, so the size of seen counts the events. An event fired between
        // the two updates would add false.
        handler_ = makeEventHandler([this](Object*, const Value&) {
            // What a window reading the wing on the event sees.
            seen.push_back(WingSystem::getInstance()->isActive() &&
                           WingSystem::getInstance()->getWingInfo()["isActive"].toInteger() == 1);
        });
        RegisterEvent(EventDefine::WING_UPDATE, handler_, nullptr);
    }
    void TearDown() override {
        // The handler captures this, so it has to come off before the fixture is destroyed.
        UnRegisterEvent(EventDefine::WING_UPDATE, handler_, nullptr);
        GameTest::TearDown();
    }
    // fill runs after the defaults and so overrides them; a null fill sends them unchanged.
    void answer(const std::function<void(G2C_WING_INFO&)>& fill) {
        deliverAnswer<G2C_WING_INFO>(opCodes::G2C_WING_INFO, [&](G2C_WING_INFO& m) {
            m.isActive = 1, m.level = 4, m.currentModel = 90058, m.state = 1, m.skillList = {101, 0, 102},
            m.advancedSkillList = {201}, m.skillSlot = 2, m.unlockModelList = {90057, 90058}, m.strength = 7.5;
            if (fill) fill(m);
        });
    }

    EventHandler handler_;
    std::vector<bool> seen;
};

TEST_F(WingAnswerTest, TheRecordAndTheActiveFlagChangeTogetherAndTheEventFiresOnce) {
    answer(nullptr);
    EXPECT_EQ(seen, (std::vector<bool>{true})) << "one event, both already set when it fires";
    WingSystem* wing = WingSystem::getInstance();
    const Value info = wing->getWingInfo();
    EXPECT_EQ(info["level"].toInteger(), 4);
    // Lists are read back from index 1: {101, 0, 102} puts 102 at 3, and the zero keeps its place
    // at 2.
    EXPECT_EQ(info["skillList"][3].toInteger(), 102);
    EXPECT_EQ(info["skillList"][2].toInteger(), 0);
    EXPECT_EQ(info["advancedSkillList"][1].toInteger(), 201);
    EXPECT_EQ(info["skillSlot"].toInteger(), 2);
    EXPECT_DOUBLE_EQ(info["strength"].toNumber(), 7.5);
    EXPECT_TRUE(wing->isModelUnLock(90058));
    EXPECT_FALSE(wing->isModelUnLock(90060));
    EXPECT_TRUE(wing->canWingFight());
}

TEST_F(WingAnswerTest, AnAnswerOutOfRangeIsDroppedNamingTheField) {
    answer(nullptr);
    // Forgets the valid answer's event, so an empty list at the end speaks for the bad answers
    // alone.
    seen.clear();
    struct Case {
        const char* field;
        std::function<void(G2C_WING_INFO&)> fill;
    } cases[] = {
        {"skillList", [](G2C_WING_INFO& m) { m.skillList = {1, 2, 3, 4, 5}; }},
        {"advancedSkillList", [](G2C_WING_INFO& m) { m.advancedSkillList = std::vector<int32_t>(7, 1); }},
        {"skillSlot", [](G2C_WING_INFO& m) { m.skillSlot = 7; }},
        {"skillSlot", [](G2C_WING_INFO& m) { m.skillSlot = -1; }},
        {"level", [](G2C_WING_INFO& m) { m.level = -2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        expectErrorLine(std::string("G2C_WING_INFO ") + c.field + " out of range, dropped");
        answer([&](G2C_WING_INFO& m) {
            // Differs from the stored flag, so an answer applied in part would show up in
            // isActive() below.
            m.isActive = 0;
            c.fill(m);
        });
    }
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(WingSystem::getInstance()->isActive()) << "the record kept is the last sound one";
    EXPECT_EQ(WingSystem::getInstance()->getWingInfo()["level"].toInteger(), 4);
}

}  // namespace
}  // namespace rpg::test
