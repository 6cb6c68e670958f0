#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/ui/MainMenu/SecondMenuFrame.h"
#include "game/ui/Wing/SpecialPrizeFrame.h"
#include "game/ui/Wing/UnLockWingFrame.h"
#include "game/ui/Wing/WingTest.h"

namespace rpg::test {
namespace {

// The player's road through the wing: from the second menu to the activation screen, the hub once
// the wing is active, a feeding, and the blessing look unlocked.
class WingStoryTest : public WingTest {
protected:
    void press(const std::string& path) {
        auto r = tap(path);
        ASSERT_TRUE(r.ok) << path << ": " << r.reason;
        frames(6, 50);
    }
    // The server's record after a step: level, failures, the looks owned.
    void answer(int32_t level, std::vector<int32_t> looks) {
        deliverAnswer<G2C_WING_INFO>(opCodes::G2C_WING_INFO, [&](G2C_WING_INFO& m) {
            m.isActive = 1, m.level = level, m.currentModel = 90058, m.state = opWingState::On;
            m.skillList = {101, 102, 0, 0}, m.skillSlot = 1, m.unlockModelList = looks;
        });
    }
};

TEST_F(WingStoryTest, FromTheSecondMenuThroughActivationFeedingAndTheBlessingLook) {
    updateHero(Value::record({{"VIP_level", 0}}));
    WingSystem::getInstance()->setActive(false);
    props({{8, 10002, 1}, {6, 10001, 3}, {41, 10003, 2}});

    // The second menu's wing button: the wing is not active yet.
    press("SecondMenuButton/second_btn");
    press("SecondMenuFrame/wing");
    auto* screen = window<UnLockWingFrame>("UnLockWingFrame");
    ASSERT_TRUE(screen->isVisible());
    EXPECT_FALSE(hub()->isVisible());

    // Activated with its item; the answer hands over to the hub.
    press("UnLockWingFrame/activateBtn");
    ASSERT_EQ(sentCount(opCodes::C2G_WING_ACTIVE), 1);
    props({{6, 10001, 3}, {41, 10003, 2}});
    answer(3, {90057, 90058});
    frames(6, 50);
    EXPECT_FALSE(screen->isVisible());
    ASSERT_TRUE(hub()->isVisible());
    EXPECT_EQ(title("WingsFrame/gradeLabel"), "3阶");
    EXPECT_EQ(title("WingsFrame/materialCount"), "x3");
    EXPECT_EQ(wingIn("WingsFrame/centreView"), "90058");

    // Feed one: the answers redraw the grade, the material and the bar.
    press("WingsFrame/feedBtn");
    EXPECT_EQ(fed(), (std::vector<std::pair<int32_t, int32_t>>{{6, 1}}));
    props({{6, 10001, 2}, {41, 10003, 2}});
    deliver(EventDefine::ITEM_UPDATE);
    Value saved = Value::table();
    saved.set(opSaveRecordKey::wingFaileCount, ids({1}));
    updateHero(Value::record({{"saveRecord", saved}}));
    answer(3, {90057, 90058});
    EXPECT_EQ(title("WingsFrame/materialCount"), "x2");
    EXPECT_EQ(title("WingsFrame/blessValue"), "20/100");
    saved.set(opSaveRecordKey::wingFaileCount, ids({0}));
    updateHero(Value::record({{"saveRecord", saved}}));
    answer(4, {90057, 90058});
    EXPECT_EQ(title("WingsFrame/gradeLabel"), "4阶");
    EXPECT_EQ(title("WingsFrame/blessValue"), "0/150");

    // The bless button, the unlock, and the hub wearing the blessing look.
    press("WingsFrame/blessBtn");
    auto* prize = window<SpecialPrizeFrame>("SpecialPrizeFrame");
    ASSERT_TRUE(prize->isVisible());
    press("SpecialPrizeFrame/unlockBtn");
    const Value use = lastSent(opCodes::C2G_ITEM_USE);
    EXPECT_EQ(use["id"].toInteger(), 41);
    EXPECT_EQ(use["count"].toInteger(), 2);
    answer(4, {90057, 90058, 90060});
    EXPECT_FALSE(prize->isVisible());
    EXPECT_TRUE(hub()->isVisible());
    EXPECT_EQ(wingIn("WingsFrame/centreView"), "90060");
    EXPECT_FALSE(shown("WingsFrame/blessFrame"));
    EXPECT_TRUE(tipped("UNLOCK_CURRENT_MODEL"));
}

}  // namespace
}  // namespace rpg::test
