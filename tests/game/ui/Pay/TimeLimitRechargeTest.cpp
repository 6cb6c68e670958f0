/*
 * Drives the time-limited rebate window on a simulated screen: a test shows the window, feeds it a
 * server answer through answer(), then reads its controls and the requests it sent. The order
 * matters, because an answer that arrives while the window is hidden is ignored and a show starts
 * from an empty list. The tests share the sample() tiers and the fixture's fixed clock kNow, from
 * which the end times are reckoned. Request counts add up until clearSent(), so it is called
 * before later queries are counted.
 */
#include <gtest/gtest.h>

#include "core/Format.h"
#include "game/logic/DataTables.h"
#include "game/logic/OpCodes.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Common/PayRewards.h"
#include "game/ui/Pay/TimeLimitRecharge.h"
#include "game/ui/Pay/TopUpActivityFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

class TimeLimitRechargeTest : public TopUpActivityFixture {
protected:
    TimeLimitRecharge* rebate() { return window<TimeLimitRecharge>("TimeLimitRecharge"); }
    // k is the row's place on the screen, counted from 1, and not the tier's id.
    std::string part(int k, const std::string& name) { return "TimeLimitRecharge/" + TimeLimitRecharge::rowName(k) + "_" + name; }
    static Value tier(int64_t id, int64_t diamond, const Value& prize) {
        return Value::record({{"itemId", id}, {"diamond", diamond}, {"itemPrize", prize}});
    }
    // Each pair is the item entry followed by the count, so {5001, 2} is a reward of two of item
    // 5001.
    static Value pairs(std::initializer_list<std::pair<int64_t, int64_t>> list) {
        Value out = Value::table();
        for (auto [entry, count] : list) out.push(Value::list({entry, count}));
        return out;
    }
    // The server's answer to the rebate query.
    void answer(const Value& tiers, int64_t end, const Value& claim) {
        deliverServerEvent(EventDefine::RECHARGE_REBATE_INFO, Value::record({{"tiers", tiers}, {"eTime", end}, {"claim", claim}}));
    }
    // The ids come as 3, 1, 4, 2 and tier 4 has no prizes. Once filtered and sorted by diamonds,
    // ids 1, 2 and 3 (100, 300, 1000) fill rows 1 to 3, so row and id agree in these tests.
    Value sample() {
        return Value::list({tier(3, 1000, pairs({{40027, 5}})), tier(1, 100, pairs({{5001, 2}, {7001, 1}})),
                            tier(4, 5000, Value::table()), tier(2, 300, pairs({{40026, 3}, {7001, 1}, {40027, 2}}))});
    }
    // The table is keyed by tier id, not by position; a listed tier whose id is absent shows the
    // top-up button instead of the claim button.
    Value claimable(int64_t id) {
        Value claim = Value::table();
        claim.set(id, 1);
        return claim;
    }
};

TEST_F(TimeLimitRechargeTest, TiersWithPrizesAreListedByDiamondsAndClaimOrLeadToTheTopUpScreen) {
    rebate()->showWnd();
    frames(12, 20);
    EXPECT_EQ(sentCount(opCodes::C2G_RECHARGE_REBATE_QUERY), 1);
    answer(sample(), kNow + kDay, claimable(2));
    ASSERT_EQ(rebate()->tiers.size(), 3u) << "the tier without prizes is left out";
    EXPECT_EQ(control(part(1, "diamond"))->title(), "100" + Localize_cns("JING_SHI"));
    EXPECT_EQ(control(part(2, "diamond"))->title(), "300" + Localize_cns("JING_SHI"));
    EXPECT_EQ(control(part(3, "diamond"))->title(), "1000" + Localize_cns("JING_SHI"));
    EXPECT_EQ(control(part(1, "btn"))->title(), Localize_cns("CHONG_ZHI"));
    EXPECT_EQ(control(part(2, "btn"))->title(), Localize_cns("LINGQU"));
    // Two rewards: the third slot is an empty frame.
    EXPECT_EQ(control(part(1, "slot3_frame"))->image(), "kuang_1");
    EXPECT_FALSE(shown(part(1, "slot3_icon")));
    EXPECT_FALSE(shown(part(1, "slot3_count")));
    EXPECT_EQ(control(part(1, "slot1_count"))->title(), "2") << "the count alone";
    EXPECT_EQ(control(part(1, "slot1_frame"))->image(), GetItemQualityImageNameByEntryId(5001).image);
    EXPECT_TRUE(shown(part(1, "slot2_name"))) << "a material's caption";
    EXPECT_FLOAT_EQ(control(part(1, "slot1_count"))->y() - control(part(1, "slot2_count"))->y(), 25);
    snapshotIfRequested("TimeLimitRecharge");

    // Drops the opening query, so the single query counted below comes from the claim.
    clearSent();
    step(part(2, "btn"));
    EXPECT_EQ(lastSent(opCodes::C2G_RECHARGE_REBATE_PRIZE)["itemId"].toInteger(), 2);
    EXPECT_EQ(sentCount(opCodes::C2G_RECHARGE_REBATE_QUERY), 1) << "asked again after the claim";
    EXPECT_EQ(control(part(2, "btn"))->title(), Localize_cns("LINGQU")) << "until the next answer";

    // Slot 3's icon is hidden, so the handler is called directly with the control's name. This
    // must precede the tap on slot 1, which leaves a shown item behind and would fail the null
    // check.
    rebate()->onClickSlot(Value::record({{"name", part(1, "slot3_icon")}}));
    EXPECT_EQ(ItemSystem::getInstance()->shownItem(), nullptr) << "an empty slot previews nothing";
    step(part(1, "slot1_icon"));
    ASSERT_NE(ItemSystem::getInstance()->shownItem(), nullptr);
    EXPECT_EQ(ItemSystem::getInstance()->shownItem()->getProperty("entry").toInteger(), 5001);
    EXPECT_EQ(ItemSystem::getInstance()->shownItem()->getProperty("equip_preview").toInteger(), 1);
    wm().getWindow("ItemHintFrame")->hideWnd();  // the tips stand over the page until closed

    // Tier 1 is not in the claim table, so the same button opens the pay screen, at the tab of
    // top-up amounts.
    step(part(1, "btn"));
    answerMonthCard();
    EXPECT_TRUE(pay()->isVisible());
    EXPECT_EQ(pay()->curIndex, "checkBox2");
}

TEST_F(TimeLimitRechargeTest, OnlyTheTopUpScreensHideAsksAgain) {
    rebate()->showWnd();
    clearSent();
    wm().showWindow("VipGiftFrame");
    wm().hideWindow("VipGiftFrame");
    EXPECT_EQ(sentCount(opCodes::C2G_RECHARGE_REBATE_QUERY), 0);
    // The count is not cleared between the two rounds: the first hide brings it to 1, and the
    // second, with the rebate window hidden, must leave it there.
    pay()->showPayFrame(Value(1));
    pay()->hideWnd();
    EXPECT_EQ(sentCount(opCodes::C2G_RECHARGE_REBATE_QUERY), 1);
    rebate()->hideWnd();
    pay()->showPayFrame(Value(1));
    pay()->hideWnd();
    EXPECT_EQ(sentCount(opCodes::C2G_RECHARGE_REBATE_QUERY), 1) << "no longer while hidden";
}

TEST_F(TimeLimitRechargeTest, TheEndLabelShowsTheEndPlusASecondUntilItHasCome) {
    struct Case {
        const char* what;
        int64_t end;
        std::string label;
    };
    // 2027-01-16 23:59:59 at UTC+8.
    const int64_t lastSecond = kNow + 8 * 3600 - 1 + kDay;
    // An end equal to kNow already counts as over. For the last case, kNow is 16:00 at UTC+8, so
    // eight hours less a second give 23:59:59, a day more gives the 16th, and the added second
    // makes the label read 0:00 on the 17th.
    for (const Case& c : {Case{"passed", kNow - 1, Localize_cns("YIJIESHU")}, Case{"now", kNow, Localize_cns("YIJIESHU")},
                          Case{"at 23:59:59", lastSecond, format(Localize_cns("ACTIVITY_FINISH_TIME"), 2027, 1, 17, 0, 0)}}) {
        // Each round needs a fresh show, which resets the label; otherwise the second case could
        // pass on the identical text left by the first.
        rebate()->showWnd();
        answer(sample(), c.end, Value::table());
        EXPECT_EQ(control("TimeLimitRecharge/tips")->title(), c.label) << c.what;
        rebate()->hideWnd();
    }
}

TEST_F(TimeLimitRechargeTest, AnUpdateWhileHiddenChangesNothingAndEachShowStartsEmpty) {
    answer(sample(), kNow + kDay, claimable(1));
    EXPECT_TRUE(rebate()->tiers.empty()) << "hidden";
    rebate()->showWnd();
    EXPECT_TRUE(rebate()->tiers.empty()) << "a show starts from an empty list";
    EXPECT_EQ(control("TimeLimitRecharge/tips")->title(), format(Localize_cns("JULIHUODONGJIESHU"), "00:00:00"));
    answer(sample(), kNow + kDay, claimable(1));
    EXPECT_EQ(rebate()->tiers.size(), 3u);
    frames(8, 50);  // the rebates slide in first
    step("TimeLimitRecharge/return");
    EXPECT_FALSE(rebate()->isVisible());
    rebate()->showWnd();
    EXPECT_TRUE(rebate()->tiers.empty());
    // Row 1 was filled before the close, so its background must be hidden again; emptying the list
    // alone is not enough.
    EXPECT_FALSE(shown(part(1, "bg")));
}

}  // namespace
}  // namespace rpg::test
