#include <gtest/gtest.h>

#include <string>

#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/ui/Fight/FightFrame.h"
#include "game/ui/Fight/FightFunnalFrame.h"
#include "game/ui/Fight/FightTimeFrame.h"
#include "game/ui/Fight/FightBarsFixture.h"

namespace rpg::test {
namespace {

constexpr int LEFT = fightSide::FIGHT_LEFT;

// The battle's screens together: the combat state brings the fighter panel, the countdown bar and
// the wing-skill bar, a fighter's change reaches its own box, a tap orders, and the state's end takes
// all three away with every timer they ran.
class FightEndToEndTest : public FightBarsTest {
protected:
    BaseWnd* win(const char* name) { return wm().getWindow(name); }
    double hpFill(int box) {
        double w = 0;
        for (const auto& op : c("FightFrame/" + FightFrame::partName("hpBar", box))->draws())
            if (op->image.rfind("fight_hp_fill", 0) == 0 && op->rect) w += op->rect->right - op->rect->left;
        return w;
    }
};

TEST_F(FightEndToEndTest, TheCombatStateShowsThePanelAndBothBarsAndItsEndTakesThemAway) {
    openSecondChapter();
    giveWings({101, 102}, {});
    fs()->setFunnalPoint(4);
    fighter(LEFT, 7, heroId());
    fighter(LEFT, 1, heroId(), {100, 100})->setRP(100, 100);
    fighter(LEFT, 2, heroId(), {100, 100});
    fs()->setFight(true);
    setGameStateType(state_type::COMBAT_BASE_STATE);
    for (const char* name : {"FightFrame", "FightTimeFrame", "FightFunnalFrame"})
        EXPECT_TRUE(win(name)->isVisible()) << name;

    // Only the box of the fighter named is drawn anew.
    const double box2 = hpFill(2);
    GetFightActor(id(LEFT, 1))->setHP(50, 100);
    GetFightActor(id(LEFT, 2))->setHP(10, 100);
    deliver(EventDefine::COMBAT_HP_MP_UPDATE, Value::record({{"combatId", id(LEFT, 1)}}));
    EXPECT_NEAR(hpFill(1), box2 / 2, 1e-3);
    EXPECT_DOUBLE_EQ(hpFill(2), box2);

    ASSERT_TRUE(tap("FightFrame/" + FightFrame::boxName(1)));
    EXPECT_EQ(sentCount(opCodes::C2G_FIGHT_CMD), 1);
    ASSERT_TRUE(tap("FightFunnalFrame/skill_1"));
    EXPECT_EQ(sentCount(opCodes::C2G_FIGHT_SPIRIT_SKILL), 1);
    frames(120, 50);

    setGameStateType(state_type::LIVE_BASE_STATE);
    for (const char* name : {"FightFrame", "FightTimeFrame", "FightFunnalFrame"}) {
        EXPECT_FALSE(win(name)->isVisible()) << name;
        EXPECT_EQ(timersOf(win(name)), 0) << name;
    }
    EXPECT_FALSE(win("FightFunnalTargetFrame")->isVisible());
}

}  // namespace
}  // namespace rpg::test
