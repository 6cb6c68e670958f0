// A player's road to a daily top-up reward: the second menu's promotion button, the hub on its first
// tab, a granted milestone claimed and the server's answer marking it issued.
#include <gtest/gtest.h>

#include "game/logic/OpCodes.h"
#include "game/logic/kit/Actions.h"
#include "game/ui/Activity/Recharge/PromotionFixture.h"

namespace rpg::test {
namespace {

// Follows one claim from start to end with simulated presses and server events, so the steps are
// checked in sequence. The announced record fills the hub, opening the hub sends one query, and
// two later events change the milestone's state, first to granted and then to issued. Each step
// uses the screen that the step before it left open, so their order is fixed.
class PromotionStoryTest : public PromotionFixture {};

TEST_F(PromotionStoryTest, APlayerClaimsADailyTopUpMilestoneFromTheSecondMenu) {
    Value info = Value::table();
    // The two milestones ask for 60 and 300; the amount of 320 delivered later is past both.
    info.set("dailyAccRecharge",
             dailyRecord(Value::list({Value::list({60, pairs({{40024, 2}})}), Value::list({300, pairs({{40026, 1}})})}),
                         kNow + kDay));
    announce({"dailyAccRecharge", "activityRecharge"}, info);

    press("SecondMenuButton/second_btn");
    frames(12, 20);
    ASSERT_TRUE(control("SecondMenuFrame/allActivity")->isEnabled());
    press("SecondMenuFrame/allActivity");
    frames(12, 20);
    ASSERT_TRUE(hub()->isVisible());
    EXPECT_FALSE(wm().isVisible("SecondMenuFrame")) << "a choice closes the menu";
    EXPECT_EQ(hub()->frameAction->origin(), control("SecondMenuFrame/allActivity")) << "the hub grows out of its button";
    EXPECT_EQ(sentCount(opCodes::C2G_PLAYER_EVE_DAY_ACCU_PAY), 1);

    // Milestones count from 1, so key 2 is the one at 300, and the claim must send the same 2 as
    // its index.
    Value granted = Value::table();
    granted.set(2, 1);
    deliverServerEvent(EventDefine::DAILY_ACC_RECHARGE_INFO, Value::record({{"cur", 320}, {"prices", granted}}));
    press("AllActivityFrame/dailyAccRecharge_list_item2_btn");
    EXPECT_EQ(lastSent(opCodes::C2G_PLAYER_GIVE_EVE_DAY_ACCU_PAY)["index"].toInteger(), 2);

    Value issued = Value::table();
    issued.set(2, 1);
    deliverServerEvent(EventDefine::DAILY_ACC_RECHARGE_INFO, Value::record({{"cur", 320}, {"given", issued}}));
    EXPECT_FALSE(partShown("dailyAccRecharge_list_item2_btn"));
    EXPECT_EQ(image("dailyAccRecharge_list_item2_state"), "yiFaFang");
}

}  // namespace
}  // namespace rpg::test
