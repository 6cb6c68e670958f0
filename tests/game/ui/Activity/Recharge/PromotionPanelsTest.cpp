/*
 * Drives four kinds of promotion panels in the hub: daily milestones, the rebate, time-limited
 * top-up and time-limited consumption. A test announces the running promotions, opens the hub,
 * delivers the player's progress as a server event, then reads the rows' controls and checks the
 * messages that taps send. The daily panels build their rows from the announced record and take
 * just the claim states from the event, whereas the rebate and the time-limited panels get rows
 * and states from the event. The order therefore matters: a record must be announced before the
 * hub opens, and progress delivered while the panel is shown.
 */
#include <gtest/gtest.h>

#include "core/Format.h"
#include "engine/ui/LazyRows.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/GameLogic.h"
#include "game/logic/OpCodes.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Activity/Recharge/ActivityRechargeWindow.h"
#include "game/ui/Activity/Recharge/DailyAccWindows.h"
#include "game/ui/Activity/Recharge/LimitRechargWindows.h"
#include "game/ui/Activity/Recharge/PromotionFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// Adds builders for the daily records and the names of row controls. It holds no state of its own;
// what a test sets up lives in the game's systems and the hub.
class PromotionPanelsTest : public PromotionFixture {
protected:
    // The panel's key is the prefix of its controls: row 2 of dailyAccRecharge has its button at
    // dailyAccRecharge_list_item2_btn. Rows count from 1.
    static std::string row(const char* key, int k, const std::string& name) {
        return std::string(key) + "_list_item" + std::to_string(k) + "_" + name;
    }
    // Three milestones of the daily top-up, the second with four rewards.
    static Value dailyMilestones() {
        // An entry is the amount followed by its rewards. The position in this list, from 1, is
        // what the claim maps and the claim message refer to, not the amount.
        return Value::list({Value::list({60, pairs({{40024, 2}})}),
                            Value::list({300, pairs({{40024, 1}, {40026, 1}, {40027, 2}, {7001, 1}})}),
                            Value::list({1000, pairs({{7004, 2}})}), Value::list({2000, pairs({{7004, 3}})})});
    }
    // Announces the key as the one running promotion, with its record stored under the same key.
    // With an end at or before the server time the panel counts as ended.
    void giveDaily(const char* key, int64_t end = kNow + kDay) {
        Value info = Value::table();
        info.set(key, dailyRecord(dailyMilestones(), end));
        announce({key}, info);
    }
    // Builds a sparse map from row position to count. A position left out has no count, so a row
    // can be missing from both maps.
    static Value counts(std::initializer_list<std::pair<int64_t, int64_t>> list) {
        Value out = Value::table();
        for (auto [k, n] : list) out.set(k, n);
        return out;
    }
};

// ---- daily cumulative milestones

TEST_F(PromotionPanelsTest, DailyMilestonesShowTheirClaimStateAndClaimByPosition) {
    giveDaily("dailyAccRecharge");
    openHub();
    // The hub has asked for nothing in this test's data yet, so the rows come from the announced
    // record alone and the total reads 0.
    EXPECT_EQ(image(row("dailyAccRecharge", 1, "state")), "weiDaCheng") << "every row unearned until the record comes";
    EXPECT_EQ(title("dailyAccRecharge_leiji"), format(Localize_cns("ALL_ACTIVITY_CONTENT16"), 0));
    // Claimable counts are in prices, claimed ones in given. Row 1 has one claim, row 2 has two
    // and one already taken, row 3 has nothing and row 4 was just claimed.
    deliverServerEvent(EventDefine::DAILY_ACC_RECHARGE_INFO,
                       Value::record({{"cur", 320}, {"prices", counts({{1, 1}, {2, 2}})}, {"given", counts({{2, 1}, {4, 3}})}}));
    struct Case {
        int k;
        bool button;
        const char* state;
        bool badge;
    };
    // A claimable count wins over a claimed one, so row 2 keeps its button. The badge needs more
    // than one claim. Row 4 reads as paid out though its 2000 lies above the total of 320: the
    // maps decide, not the total.
    for (const Case& c : {Case{1, true, "", false}, Case{2, true, "", true}, Case{3, false, "weiDaCheng", false},
                          Case{4, false, "yiFaFang", false}}) {
        SCOPED_TRACE(c.k);
        EXPECT_EQ(partShown(row("dailyAccRecharge", c.k, "btn")), c.button);
        EXPECT_EQ(partShown(row("dailyAccRecharge", c.k, "state")), !c.button);
        // Button and state image take each other's place, so the image is compared just where it
        // is shown.
        if (!c.button) {
            EXPECT_EQ(image(row("dailyAccRecharge", c.k, "state")), c.state);
        }
        EXPECT_EQ(partShown(row("dailyAccRecharge", c.k, "badge")), c.badge);
    }
    EXPECT_EQ(title(row("dailyAccRecharge", 2, "badge")), "2");
    EXPECT_EQ(title("dailyAccRecharge_leiji"), format(Localize_cns("ALL_ACTIVITY_CONTENT16"), 320));
    EXPECT_EQ(title(row("dailyAccRecharge", 2, "amount")), "300");
    EXPECT_TRUE(partShown(row("dailyAccRecharge", 2, "slot3_icon"))) << "three rewards of four";
    // The second milestone has four rewards, but a row is built with three slots, so there is no
    // fourth control at all.
    EXPECT_EQ(part(row("dailyAccRecharge", 2, "slot4_icon")), nullptr);
    // The first milestone has a single reward; its second slot keeps the plain frame and hides the
    // icon.
    EXPECT_EQ(image(row("dailyAccRecharge", 1, "slot2_frame")), "kuang_1");
    EXPECT_FALSE(partShown(row("dailyAccRecharge", 1, "slot2_icon")));
    EXPECT_EQ(title("dailyAccRecharge_tips"), Localize_cns("ALL_ACTIVITY_CONTENT2"));
    EXPECT_EQ(title("dailyAccRecharge_tips_time"), format(Localize_cns("ALL_ACTIVITY_CONTENT3"), 2027, 1, 16));
    snapshotIfRequested("AllActivityFrame_dailyAccRecharge");

    press("AllActivityFrame/" + row("dailyAccRecharge", 2, "btn"));
    const Value claim = lastSent(opCodes::C2G_PLAYER_GIVE_EVE_DAY_ACCU_PAY);
    EXPECT_EQ(claim["actKey"].toString(), "dailyPay");
    // The claim names the row's position, 2, and not its amount of 300.
    EXPECT_EQ(claim["index"].toInteger(), 2);
    press("AllActivityFrame/" + row("dailyAccRecharge", 2, "slot1_icon"));
    EXPECT_TRUE(wm().isVisible("ItemHintFrame")) << "a reward's tips";

    // After the end the caption says so and the rows stay as the record says.
    setServerTime(kNow + kDay);
    // The clock now stands exactly at the end, which counts as over. The hero update that follows
    // makes the panel draw again at the new time.
    setUpHero(Value::record({{"level", 31}}));
    EXPECT_EQ(title("dailyAccRecharge_tips"), Localize_cns("YIJIESHU"));
    EXPECT_EQ(title("dailyAccRecharge_tips_time"), "");
    EXPECT_TRUE(partShown(row("dailyAccRecharge", 2, "btn")));
}

TEST_F(PromotionPanelsTest, ALongMilestoneListPaintsTheRowsTheViewReachesFromTheRecords) {
    Value data = Value::table();
    // Row k asks for 10 * k and gives k % 5 + 1 items, so a row can be told by its amount: row 150
    // shows 1500.
    for (int k = 1; k <= 200; ++k) data.push(Value::list({k * 10, pairs({{40024, k % 5 + 1}})}));
    Value info = Value::table();
    info.set("dailyAccRecharge", dailyRecord(data, kNow + kDay));
    announce({"dailyAccRecharge"}, info);
    openHub();
    // The record arrives while rows 150 and 151 are still far below the view. They must take their
    // state from it later, when scrolling brings them up.
    deliverServerEvent(EventDefine::DAILY_ACC_RECHARGE_INFO,
                       Value::record({{"cur", 5}, {"prices", counts({{150, 1}})}, {"given", counts({{151, 1}})}}));
    auto* list = dynamic_cast<ui::ScrollArea*>(part("dailyAccRecharge_list"));
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->lazyRows(), nullptr);
    // Of 200 rows fewer than 20 may exist before any scrolling. A panel that built all of them
    // would fail here.
    EXPECT_LT(list->lazyRows()->madeCount(), 20) << "only the rows near the view are made";
    // Rows stand 124 apart; row 150 at the top of the view.
    list->scrollTo(0, 149 * 124);
    EXPECT_EQ(title(row("dailyAccRecharge", 150, "amount")), "1500");
    // The three neighbours cover the three states: 150 is claimable, 151 claimed, and 152 is in
    // neither map.
    EXPECT_TRUE(partShown(row("dailyAccRecharge", 150, "btn")));
    EXPECT_EQ(image(row("dailyAccRecharge", 151, "state")), "yiFaFang");
    EXPECT_EQ(image(row("dailyAccRecharge", 152, "state")), "weiDaCheng");
    press("AllActivityFrame/" + row("dailyAccRecharge", 150, "btn"));
    EXPECT_EQ(lastSent(opCodes::C2G_PLAYER_GIVE_EVE_DAY_ACCU_PAY)["index"].toInteger(), 150);

    // A repaint keeps the view and writes the rows from the new record.
    deliverServerEvent(EventDefine::DAILY_ACC_RECHARGE_INFO,
                       Value::record({{"cur", 5}, {"prices", counts({})}, {"given", counts({{150, 1}})}}));
    // Row 150 has its top at 149 * 124 = 18476, and the list must still stand there after the
    // record was painted anew.
    EXPECT_FLOAT_EQ(list->scrollPos().y, 149 * 124);
    // The new record moved row 150 from the claimable map to the claimed one, so its button gives
    // way to the state image.
    EXPECT_FALSE(partShown(row("dailyAccRecharge", 150, "btn")));
    EXPECT_EQ(image(row("dailyAccRecharge", 150, "state")), "yiFaFang");
}

TEST_F(PromotionPanelsTest, TheConsumptionTwinHasNoBadgeAndARecordWhileHiddenIsDropped) {
    Value info = Value::table();
    info.set("dailyAccConsume", dailyRecord(dailyMilestones(), kNow + kDay, "dailySpend"));
    // The consumption panel is announced first and so is menu1; the rebate beside it is menu2,
    // used below to hide the panel.
    announce({"dailyAccConsume", "activityRecharge"}, info);
    openHub();
    EXPECT_FALSE(partShown("recharge_btn"));
    // Three open claims would put a badge on a top-up row; here no such control exists. The record
    // has no given map, which is accepted.
    deliverServerEvent(EventDefine::DAILY_ACC_CONSUME_INFO, Value::record({{"cur", 80}, {"prices", counts({{1, 3}})}}));
    EXPECT_TRUE(partShown(row("dailyAccConsume", 1, "btn")));
    EXPECT_EQ(part(row("dailyAccConsume", 1, "badge")), nullptr);
    EXPECT_EQ(title(row("dailyAccConsume", 1, "caption")), Localize_cns("ALL_ACTIVITY_CONTENT10"));
    press("AllActivityFrame/" + row("dailyAccConsume", 1, "btn"));
    EXPECT_EQ(lastSent(opCodes::C2G_PLAYER_GIVE_EVE_DAY_ACCU_CONSUME)["actKey"].toString(), "dailySpend");

    // Switching the tab hides the consumption panel. The record sent next has to pass it by, which
    // the total of 80 proves, as the new one says 90.
    press("AllActivityFrame/menu2");
    deliverServerEvent(EventDefine::DAILY_ACC_CONSUME_INFO, Value::record({{"cur", 90}, {"given", counts({{1, 1}})}}));
    auto* consume = dynamic_cast<DailyAccWindow*>(hub()->panel("dailyAccConsume"));
    ASSERT_NE(consume, nullptr);
    EXPECT_EQ(consume->recordInfo.get("cur").toInteger(), 80) << "hidden: dropped";
    press("AllActivityFrame/menu1");
    EXPECT_TRUE(consume->recordInfo.isNil()) << "each showing starts without a record";
    EXPECT_EQ(image(row("dailyAccConsume", 1, "state")), "weiDaCheng");
    // One query for each of the two showings. As a showing clears the record, the panel depends on
    // this query to learn its claims again.
    EXPECT_EQ(sentCount(opCodes::C2G_PLAYER_EVE_DAY_ACCU_CONSUME), 2);

    // A malformed record changes nothing.
    expectErrorLine("DAILY_ACC_CONSUME_INFO prices has a count that is no number of 0 or more, record dropped");
    deliverServerEvent(EventDefine::DAILY_ACC_CONSUME_INFO, Value::record({{"prices", counts({{1, -1}})}}));
    EXPECT_TRUE(consume->recordInfo.isNil());
}

TEST_F(PromotionPanelsTest, ADailyPanelWithoutItsRecordShowsNoRowsAndTheEndedCaption) {
    // The first showing builds rows, so that the second one has something left over to hide.
    giveDaily("dailyAccRecharge");
    openHub();
    EXPECT_TRUE(partShown(row("dailyAccRecharge", 1, "amount")));
    hub()->hideWnd();
    // The promotion still runs, but its record is gone from the announcement. Without a record
    // there is no end time, and the panel reads as ended.
    announce({"dailyAccRecharge"});
    openHub();
    EXPECT_EQ(title("dailyAccRecharge_tips"), Localize_cns("YIJIESHU"));
    EXPECT_EQ(title("dailyAccRecharge_tips_time"), "");
    EXPECT_FALSE(partShown(row("dailyAccRecharge", 1, "amount"))) << "the rows of the record before are gone";
    // A claim with no row behind it does nothing.
    hub()->panel("dailyAccRecharge")->updateFrame(Value::record({{"prices", counts({{1, 1}})}}));
    // The record was handed straight to the panel and calls row 1 claimable, yet no milestone
    // stands behind it, so no claim may go out.
    EXPECT_EQ(sentCount(opCodes::C2G_PLAYER_GIVE_EVE_DAY_ACCU_PAY), 0);
}

// ---- the rebate

TEST_F(PromotionPanelsTest, RebateRowsFollowTheClaimMapAndFalseLeadsToTheTopUpScreen) {
    // The tiers arrive unsorted, and the one with itemId 9 has no prize. Sorted by diamonds
    // without it, the order is 100, 300, 500, 800, 1000, which makes each row's number equal to
    // its itemId.
    Value tiers = Value::list({Value::record({{"itemId", 5}, {"diamond", 1000}, {"itemPrize", pairs({{40027, 5}})}}),
                               Value::record({{"itemId", 1}, {"diamond", 100}, {"itemPrize", pairs({{40024, 2}})}}),
                               Value::record({{"itemId", 9}, {"diamond", 50}, {"itemPrize", Value::table()}}),
                               Value::record({{"itemId", 2}, {"diamond", 300}, {"itemPrize", pairs({{40026, 1}})}}),
                               Value::record({{"itemId", 3}, {"diamond", 500}, {"itemPrize", pairs({{7001, 1}})}}),
                               Value::record({{"itemId", 4}, {"diamond", 800}, {"itemPrize", pairs({{7002, 1}})}})});
    announce({"activityRecharge"});
    openHub();
    EXPECT_EQ(sentCount(opCodes::C2G_RECHARGE_REBATE_QUERY), 1);
    EXPECT_EQ(title("activityRecharge_tips"), Localize_cns("CHONGZHIHINI")) << "until an end time comes";
    Value claim = Value::table();
    // The map goes by itemId, not by row, and holds one case each: 1 is a single claim, 3 several,
    // 0 still a button that claims, false a button to the top-up screen. The first tier is left
    // out and gets no button.
    claim.set(2, 1);
    claim.set(3, 3);
    claim.set(4, 0);
    claim.set(5, false);
    // The end at 23:59:59 reads as the next day's 00:00.
    const int64_t end = 1'800'057'599;  // 2027-01-15 23:59:59 UTC
    deliverServerEvent(EventDefine::RECHARGE_REBATE_INFO, Value::record({{"tiers", tiers}, {"eTime", end}, {"claim", claim}}));
    struct Case {
        int k;
        const char* diamonds;
        bool button;
        const char* badge;
    };
    // The badge appears for the count of 3 and stays away for 1, 0 and false, although those three
    // rows have a button as well.
    for (const Case& c : {Case{1, "100", false, nullptr}, Case{2, "300", true, nullptr}, Case{3, "500", true, "3"},
                          Case{4, "800", true, nullptr}, Case{5, "1000", true, nullptr}}) {
        SCOPED_TRACE(c.k);
        EXPECT_EQ(title(row("activityRecharge", c.k, "amount")), c.diamonds) << "by diamonds, the empty tier left out";
        EXPECT_EQ(partShown(row("activityRecharge", c.k, "btn")), c.button);
        EXPECT_EQ(partShown(row("activityRecharge", c.k, "state")), !c.button);
        EXPECT_EQ(partShown(row("activityRecharge", c.k, "badge")), c.badge != nullptr);
        if (c.badge) {
            EXPECT_EQ(title(row("activityRecharge", c.k, "badge")), c.badge);
        }
    }
    // Six tiers came in, five have a prize, so no sixth row is built.
    EXPECT_EQ(part(row("activityRecharge", 6, "btn")), nullptr);
    EXPECT_EQ(title("activityRecharge_tips_time"), format(Localize_cns("ALL_ACTIVITY_CONTENT6"), 2027, 1, 16, 0, 0));

    press("AllActivityFrame/" + row("activityRecharge", 3, "btn"));
    EXPECT_EQ(lastSent(opCodes::C2G_RECHARGE_REBATE_PRIZE)["itemId"].toInteger(), 3);
    // The first query was the opening's, the second follows the claim, as the panel needs the new
    // claim map.
    EXPECT_EQ(sentCount(opCodes::C2G_RECHARGE_REBATE_QUERY), 2) << "the claim asks again at once";
    press("AllActivityFrame/" + row("activityRecharge", 4, "btn"));
    EXPECT_EQ(lastSent(opCodes::C2G_RECHARGE_REBATE_PRIZE)["itemId"].toInteger(), 4) << "0 claims";

    answerMonthCard();
    // The list is scrolled down first so that the tap can reach the last row.
    dynamic_cast<ui::ScrollArea*>(part("activityRecharge_list"))->scrollTo(0, 400);
    press("AllActivityFrame/" + row("activityRecharge", 5, "btn"));
    EXPECT_EQ(sentCount(opCodes::C2G_RECHARGE_REBATE_PRIZE), 2) << "false sends nothing";
    EXPECT_TRUE(pay()->isVisible());
    // Closing the top-up screen asks again; hiding any other window does not.
    pay()->hideWnd();
    // The opening, the two claims and the closed top-up screen make 4. The tap on the row with
    // false has added none.
    EXPECT_EQ(sentCount(opCodes::C2G_RECHARGE_REBATE_QUERY), 4);
    // The counterpart: the second menu is shown and hidden over the hub, and the count must not
    // move.
    wm().showWindow("SecondMenuFrame");
    frames(12, 20);
    wm().hideWindow("SecondMenuFrame");
    EXPECT_EQ(sentCount(opCodes::C2G_RECHARGE_REBATE_QUERY), 4);

    // Past the end: the caption says so, the claims stay.
    setServerTime(end);
    // The same tiers and claims arrive with the server time at the end itself, so a change in the
    // panel can come from the clock alone.
    deliverServerEvent(EventDefine::RECHARGE_REBATE_INFO, Value::record({{"tiers", tiers}, {"eTime", end}, {"claim", claim}}));
    EXPECT_EQ(title("activityRecharge_tips"), Localize_cns("YIJIESHU"));
    EXPECT_EQ(title("activityRecharge_tips_time"), "");
    EXPECT_TRUE(partShown(row("activityRecharge", 3, "btn")));
}

// ---- time-limited milestones

TEST_F(PromotionPanelsTest, TimeLimitedTopUpRowsAreReachedClaimableOrClaimedByTheirChannel) {
    Value rows = Value::table();
    // Points and channels are mixed on purpose of order: the rows must come out sorted by point
    // across the channels. The prize count is point / 100, so 1000 gives 10 items.
    for (auto [point, qudao] : {std::pair<int64_t, int64_t>{1000, 1}, {300, 1}, {500, 1}, {200, 2}, {100, 3}})
        rows.push(Value::record({{"paypoint", point}, {"qudao", qudao}, {"prize", pairs({{40024, point / 100}})}}));
    Value promotion = Value::table();
    const int64_t end = 1'800'057'599;
    // The record lies under the promotion's own key, the same one that the progress map uses
    // below. That is how rows and progress find each other.
    promotion.set("summer", Value::record({{"data", rows}, {"stime", kNow - kDay}, {"etime", end}, {"actkey", "summer"}}));
    Value info = Value::table();
    info.set("limitRecharge", promotion);
    // The tab's key is limitRechargActivity, while its record is announced under limitRecharge.
    announce({"limitRechargActivity"}, info);
    openHub();
    EXPECT_EQ(sentCount(opCodes::C2G_PLAYER_RECHARGE_ACCUMULATIVE), 1);
    // The announced info already holds the promotion, yet the panel lists nothing from it and
    // waits for the answer to its query.
    EXPECT_EQ(part(row("limitRechargActivity", 1, "btn")), nullptr) << "no rows until the answer";

    // Channel 1: 500 topped up, 300 claimed; channel 2 is not in the progress.
    Value channels = Value::table();
    // A channel's progress is the amount topped up, then the highest point claimed. With 500 and
    // 300, row 300 is claimed, row 500 claimable and row 1000 not reached. Channel 3 has 100 and
    // no claim, so its row is claimable.
    channels.set(1, Value::list({500, 300}));
    channels.set(3, Value::list({100, 0}));
    Value progress = Value::table();
    progress.set("summer", channels);
    deliverServerEvent(EventDefine::RECHARGE_ACCUMULATIVE_INFO, Value::record({{"activity", promotion}, {"info", progress}}));
    struct Case {
        int k;
        const char* point;
        const char* state;  // nullptr: claimable
    };
    // Row 200 belongs to channel 2, which has no progress, and stays unreached although channel 1
    // has topped up more than that.
    for (const Case& c : {Case{1, "100", nullptr}, Case{2, "200", "weiDaCheng"}, Case{3, "300", "yiFaFang"},
                          Case{4, "500", nullptr}, Case{5, "1000", "weiDaCheng"}}) {
        SCOPED_TRACE(c.k);
        EXPECT_EQ(title(row("limitRechargActivity", c.k, "amount")), c.point);
        EXPECT_EQ(partShown(row("limitRechargActivity", c.k, "btn")), c.state == nullptr);
        EXPECT_EQ(partShown(row("limitRechargActivity", c.k, "state")), c.state != nullptr);
        if (c.state) {
            EXPECT_EQ(image(row("limitRechargActivity", c.k, "state")), c.state);
        }
    }
    // The row of 1000 is the highest and belongs to channel 1, so that channel's 500 is shown. The
    // 100 of channel 3 is not added.
    EXPECT_EQ(title("limitRechargActivity_tips_leiji"), format(Localize_cns("XIANSHIHUIKUI_DANGQIAN"), 500))
        << "the highest row's channel";
    EXPECT_EQ(title("limitRechargActivity_tips_time"), format(Localize_cns("ALL_ACTIVITY_CONTENT6"), 2027, 1, 16, 0, 0));
    press("AllActivityFrame/" + row("limitRechargActivity", 4, "btn"));
    const Value claim = lastSent(opCodes::C2G_GIVE_RECHARGE_ACCUMULATIVE);
    EXPECT_EQ(claim["actKey"].toString(), "summer");
    // A claim is named by promotion, channel and point, not by the row's position as in the daily
    // panels.
    EXPECT_EQ(claim["payQudao"].toInteger(), 1);
    EXPECT_EQ(claim["givePoint"].toInteger(), 500);
    // A plain tap, because press would fail the test if the control did not accept it, and here a
    // refused tap is as good as one without effect.
    tap("AllActivityFrame/" + row("limitRechargActivity", 3, "state"));
    EXPECT_EQ(sentCount(opCodes::C2G_GIVE_RECHARGE_ACCUMULATIVE), 1) << "the badge takes no action";

    // Progress without the promotion: every row not yet reached, the total 0.
    deliverServerEvent(EventDefine::RECHARGE_ACCUMULATIVE_INFO, Value::record({{"activity", promotion}, {"info", Value::table()}}));
    // The row of 300, claimed a moment ago, also falls back: the states are worked out from the
    // latest answer and nothing is kept from the one before.
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(image(row("limitRechargActivity", k, "state")), "weiDaCheng") << k;
    EXPECT_EQ(title("limitRechargActivity_tips_leiji"), format(Localize_cns("XIANSHIHUIKUI_DANGQIAN"), 0));

    // Hiding drops the rows: a new showing lists none until its answer.
    hub()->hideWnd();
    openHub();
    EXPECT_FALSE(partShown(row("limitRechargActivity", 1, "amount")));
    // The second showing sends its own query, without which the emptied list would have no way to
    // fill again.
    EXPECT_EQ(sentCount(opCodes::C2G_PLAYER_RECHARGE_ACCUMULATIVE), 2);
}

TEST_F(PromotionPanelsTest, TimeLimitedConsumptionRowsAreReachedByTheAmountSpent) {
    // Announced without any record: the event delivered below brings rows, times and progress
    // together.
    announce({"limitConsumeActivity"});
    openHub();
    // Given from high to low, so the row of 500 has to move up to the first place.
    Value rows = Value::list({Value::record({{"point", 1000}, {"prize", pairs({{40026, 2}})}}),
                              Value::record({{"point", 500}, {"prize", pairs({{40024, 2}})}})});
    Value promotion = Value::table();
    promotion.set("spend", Value::record({{"data", rows}, {"stime", kNow - kDay}, {"etime", kNow + kDay}, {"actkey", "spend"}}));
    Value spent = Value::table();
    // Consumption has no channels; the progress is a plain number for each promotion key.
    spent.set("spend", 500);
    deliverServerEvent(EventDefine::CONSUME_ACCUMULATIVE_INFO, Value::record({{"activity", promotion}, {"info", spent}}));
    // Reaching the threshold is enough to read as paid out. There is no claim step, which is why
    // the row has no button.
    EXPECT_EQ(image(row("limitConsumeActivity", 1, "state")), "yiFaFang") << "spent equal to the threshold";
    EXPECT_EQ(image(row("limitConsumeActivity", 2, "state")), "weiDaCheng");
    EXPECT_EQ(part(row("limitConsumeActivity", 1, "btn")), nullptr);
    EXPECT_TRUE(partShown("limitConsumeActivity_tips_leiji"));
    EXPECT_EQ(title("limitConsumeActivity_tips_leiji"), format(Localize_cns("XIANSHIXIAOFEI_DANGQIAN"), 500));

    deliverServerEvent(EventDefine::CONSUME_ACCUMULATIVE_INFO, Value::record({{"activity", promotion}, {"info", Value::table()}}));
    // The top-up panel shows a total of 0 in the same situation; this one hides the line.
    EXPECT_FALSE(partShown("limitConsumeActivity_tips_leiji")) << "no progress: no total";

    // An empty record map: no rows and the ended caption.
    deliverServerEvent(EventDefine::CONSUME_ACCUMULATIVE_INFO, Value::record({{"activity", Value::table()}, {"info", spent}}));
    // The amount spent is still in the message, but with no promotion to apply it to, the rows
    // built before are hidden.
    EXPECT_FALSE(partShown(row("limitConsumeActivity", 1, "state")));
    EXPECT_EQ(title("limitConsumeActivity_tips"), Localize_cns("YIJIESHU"));
}

}  // namespace
}  // namespace rpg::test
