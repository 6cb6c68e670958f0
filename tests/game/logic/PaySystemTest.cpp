/*
 * Checks that paying changes nothing on the client by itself, and that payment data from the
 * server is validated before it is kept. A purchase goes out through the recorded store SDK, while
 * offers and the gold exchange come in as server events and are read back through PaySystem and
 * ItemSystem. The last test covers the VIP arithmetic on the hero's own properties.
 */
#include <gtest/gtest.h>

#include "engine/StoreSdk.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PaySystem.h"
#include "game/logic/systems/VipSystem.h"
#include "support/GameTest.h"

namespace rpg::test {
namespace {

class PaySystemTest : public GameTest {
protected:
    PaySystem& pay() { return *PaySystem::getInstance(); }
};

TEST_F(PaySystemTest, APurchaseIsOnlyTheStoresCallAndTheOutcomeOnlyTheServersAnswers) {
    pay().payFromId(1000);
    ASSERT_EQ(engine::storeSdk().callCount("pay"), 1u);
    EXPECT_EQ(engine::storeSdk().calls().back().args, "rechargeId=1000");
    EXPECT_EQ(GetHeroProperty("gold").toInteger(), 10000);
    EXPECT_EQ(pay().getYuekaRecharge(), 25);
    const Value packs = pay().getJingshiInfoList();
    ASSERT_EQ(packs.len(), 7u);
    EXPECT_EQ(packs[7]["RechargeId"].toInteger(), 7);
    // The const guards only the handle, not the table behind it, so this write goes through. Were
    // the table shared, the next call would see the missing entry.
    packs.set(1, Value());
    EXPECT_EQ(pay().getJingshiInfoList().len(), 7u) << "each call is a fresh list";
}

TEST_F(PaySystemTest, TheKeptEventsRefuseRecordsTheWindowsCouldNotRead) {
    const Value good = Value::record(
        {{"startTime", 1}, {"endTime", 2}, {"payBackList", Value::list({Value::record({{"itemId", 3}, {"rebate", 9}})})}});
    // The three deliveries build on each other: the first sets an offer, the second must leave it
    // alone and the third clears it.
    deliverServerEvent(EventDefine::PAY_BACK_SERVER, good);
    EXPECT_EQ(pay().getPayBackInfo()["payBackList"][1]["rebate"].toInteger(), 9);
    expectErrorLine("PAY_BACK_SERVER record refused: payBackList entry 1 lacks itemId or rebate");
    deliverServerEvent(EventDefine::PAY_BACK_SERVER,
                       Value::record({{"startTime", 1}, {"endTime", 2}, {"payBackList", Value::list({Value::record({{"itemId", 3}})})}}));
    EXPECT_EQ(pay().getPayBackInfo()["endTime"].toInteger(), 2) << "the offer before stays";
    deliverServerEvent(EventDefine::PAY_BACK_SERVER, Value::table());
    EXPECT_TRUE(pay().getPayBackInfo().isNil()) << "an empty record ends the offer";

    expectErrorLine("JINGSHI_CHANGE_LIST_UPDATA record refused");
    // A negative count refuses the whole record, so the valid cost of 5 is not kept either.
    deliverServerEvent(EventDefine::JINGSHI_CHANGE_LIST_UPDATA, Value::record({{"count", -1}, {"cost", 5}}));
    EXPECT_TRUE(ItemSystem::getInstance()->GetGoldSurplus().second.isNil());
    deliverServerEvent(EventDefine::JINGSHI_CHANGE_LIST_UPDATA, Value::record({{"count", 2}, {"cost", 5}}));
    EXPECT_EQ(ItemSystem::getInstance()->GetGoldSurplus().first.toInteger(), 2);
}

TEST_F(PaySystemTest, TheFeedIsWhatTheNextLevelStillNeeds) {
    const struct {
        // The feed is the next level's total less the experience held, never below zero. Level 4
        // takes 2000, so 1500 leaves 500 and 2500 leaves 0. At level 15 nothing is left to need.
        int64_t level, exp, feed;
    } cases[] = {{0, 0, 60}, {3, 1500, 500}, {3, 2500, 0}, {15, 0, 0}};
    for (const auto& c : cases) {
        updateHero(Value::record({{"VIP_level", c.level}, {"VIP_exp", c.exp}}));
        EXPECT_EQ(VipSystem::getInstance()->GetVipFeed(), c.feed) << c.level << " " << c.exp;
    }
    EXPECT_EQ(VipSystem::getInstance()->getVipSumDia(4), 2000);
}

}  // namespace
}  // namespace rpg::test
