/*
 * Checks the arena store, its milestone prizes and the server-first prize window over sample
 * tables, from the order of the goods to the requests a tap sends. Goods come in through stock(),
 * points through points(), purchase counts through bought() and milestone states through
 * milestones(), and the tests read the resulting rows by their number in display order. Purchases
 * are followed past the request, because the tip waits for two separate updates, the points and
 * the goods. Several tests depend on whether a window is hidden or shown when its data arrives.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Format.h"
#include "game/logic/messages/ChampionMessages.h"
#include "game/logic/systems/Item.h"
#include "game/ui/Activity/Champion/ChampionFrame.h"
#include "game/ui/Activity/Champion/ChampionServerPrizeFrame.h"
#include "game/ui/Activity/Champion/ChampionStoreFrame.h"
#include "game/ui/Activity/PointShops/PointShopFixture.h"

namespace rpg::test {
namespace {

// The arena store over the sample sell rows of shop 9999 (in display order: 40211 at 500, limit 1,
// confirmed; 5001 at 300, no limit; 30002 at 200, limit 5; 6001 at 50, limit 10) and the sample
// milestone file (thresholds 500, 100, 50, 20, 10 and 1 for the indexes 1 to 6).
class ChampionStoreTest : public PointShopTest {
protected:
    ChampionStoreFrame* store() { return window<ChampionStoreFrame>("ChampionStoreFrame"); }
    // The show is followed by 20 frames of 50 ms, one second in all, so the window is settled
    // before rows are read or tapped.
    void open() {
        store()->showWnd();
        frames(20, 50);
    }
    void points(int64_t p) { updateHero(Value::record({{"JJCPoint", p}})); }
    std::string rowName(int n) { return "store_list_item" + std::to_string(n); }
    ui::Control* buy(int n) { return part(store(), rowName(n) + "_btn"); }
    // The entries in the order the store keeps its goods, which is the order of the rows on
    // screen.
    std::vector<int64_t> entries() {
        std::vector<int64_t> out;
        for (const Value& g : store()->itemSellList) out.push_back(Item::from(g)->getProperty("entry").toInteger());
        return out;
    }
    // Listed from cheap to dear, the reverse of the display, so row 2 on screen is 5001, the third
    // element here.
    const std::vector<Goods> kSample = {{6001, 50}, {30002, 200}, {5001, 300}, {40211, 500}};
    void milestones(const Value& states) {
        deliverServerEvent(EventDefine::EXCITE_DATA, Value::record({{"exciteType", "singlejjc"}, {"exciteData", states}}));
    }
    // Maps a milestone index to its state: 0 is not reached, 1 can be claimed and 2 is claimed.
    // Indexes not named are absent from the table, which differs from state 0.
    static Value states(std::initializer_list<std::pair<int, int>> list) {
        Value v = Value::table();
        for (const auto& [index, state] : list) v.set(Value(index), state);
        return v;
    }
    ui::Control* claim(int k) { return part(store(), "prize_list_item" + std::to_string(k) + "_get"); }
};

TEST_F(ChampionStoreTest, TheFirstFortyGoodsShowByPriceThenEntryDescending) {
    open();
    // Forty goods fill the limit and three of them get their own prices. The five at 999 come
    // after the 40th place, so they would head the list if sorting ran before the cut.
    std::vector<Goods> many(40, Goods{6001, 10});
    many[3] = {30001, 80};
    many[7] = {40211, 80};
    many[9] = {5001, 50};
    for (int k = 0; k < 5; ++k) many.push_back({40211, 999});
    stock(ChampionStoreFrame::kShopId, many);
    ASSERT_EQ(store()->itemSellList.size(), 40u) << "goods past the 40th are dropped before sorting";
    const std::vector<int64_t> shown = entries();
    // 40211 and 30001 both cost 80, so the higher entry stands first; 5001 at 50 follows, ahead of
    // the goods at 10.
    EXPECT_EQ(std::vector<int64_t>(shown.begin(), shown.begin() + 3), (std::vector<int64_t>{40211, 30001, 5001}));
    EXPECT_EQ(Item::from(store()->itemSellList[0])->getProperty("buy_price").toInteger(), 80);
}

TEST_F(ChampionStoreTest, EachRowIsBuyableByPointsLimitAndTheSellRowAtItsPlace) {
    const struct {
        const char* what;
        std::vector<Goods> goods;
        int64_t points;
        // A flat list, so {2, 50} means 50 bought of the sell row with Id 2.
        std::vector<int32_t> today;  // (row Id, count) pairs
        // The row on screen, counted from 1. With 30001 added the goods show as 40211, 5001,
        // 30001, 30002, 6001: row 3 then meets the sell row of 30002, so it takes over the limit
        // of 5 but cannot be bought, and row 5 has no sell row at all.
        int row;
        bool enabled;
        // The number left today, or N where there is no limit or no sell row at that place.
        std::string daily;
    } cases[] = {
        {"points equal to the price", kSample, 300, {}, 2, true, "N"},
        {"one point short", kSample, 299, {}, 2, false, "N"},
        {"no limit ignores the count", kSample, 1000, {2, 50}, 2, true, "N"},
        {"limit 5 with 5 bought", kSample, 1000, {3, 5}, 3, false, "0"},
        {"limit 10 with nothing recorded", kSample, 1000, {}, 4, true, "10"},
        {"another entry at the sell row's place", {{6001, 50}, {30002, 200}, {30001, 250}, {5001, 300}, {40211, 500}}, 1000,
         {}, 3, false, "5"},
        {"no sell row at the place", {{6001, 50}, {30002, 200}, {30001, 250}, {5001, 300}, {40211, 500}}, 1000, {}, 5, false,
         "N"},
    };
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        points(c.points);
        bought(c.today);
        // The stock comes after points and counts, so the list is built when both already hold
        // this case's values.
        stock(ChampionStoreFrame::kShopId, c.goods);
        EXPECT_EQ(buy(c.row)->isEnabled(), c.enabled);
        EXPECT_EQ(part(store(), rowName(c.row) + "_daily")->title(), format(text("CHAMPION_STORE_DAILY_NUM"), c.daily));
    }
}

TEST_F(ChampionStoreTest, TheBoughtTipComesOnceThePointsDropAndTheGoodsArriveInEitherOrder) {
    for (bool gainFirst : {false, true}) {
        SCOPED_TRACE(gainFirst ? "goods first" : "points first");
        points(1000);
        open();
        stock(ChampionStoreFrame::kShopId, kSample);
        clearSent();
        press(buy(2));
        const Value sent = lastSent(opCodes::C2G_ITEM_BUY);
        EXPECT_EQ(sent.get("npc_id").toInteger(), 9999);
        // Goods ids count from 7000 in the order of kSample, and 5001 is the third, hence 7002.
        EXPECT_EQ(sent.get("id").toInteger(), 7002);
        EXPECT_EQ(sent.get("count").toInteger(), 1);
        EXPECT_EQ(sent.get("priceType").toInteger(), opItemUnit::JJC_POINT);
        // The tip of the first pass may still stand in the second, so both passes compare with a
        // count taken before the updates.
        const size_t before = tagTips().size(), bought = tipCount("cost 300 for Iron Sword");
        if (gainFirst) gain(5001);
        else points(700);
        EXPECT_EQ(tagTips().size(), before) << "one confirmation is not enough";
        if (gainFirst) points(700);
        else gain(5001);
        EXPECT_EQ(tipCount("cost 300 for Iron Sword"), bought + 1);
        store()->hideWnd();
        frames(10, 50);
    }
}

TEST_F(ChampionStoreTest, ACancelledConfirmationSendsNothingAndKeepsThePendingPurchase) {
    points(1000);
    open();
    stock(ChampionStoreFrame::kShopId, kSample);
    clearSent();
    // Row 1 is 40211, the one sample row that asks for confirmation.
    press(buy(1));
    answerDialog(false);
    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_BUY), 0);
    // Points falling from 1000 to 500 and the arrival of 40211 are the two updates a purchase
    // waits for. The tip appears although no request was sent, because the purchase is noted
    // before the dialog is answered.
    points(500);
    gain(40211);
    EXPECT_EQ(tipCount("cost 500 for Book of Storm"), 1u) << "the pending purchase stayed";
    press(buy(2));
    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_BUY), 1) << "a row without confirmation sends at once";
}

TEST_F(ChampionStoreTest, TheNearestMilestoneLooksStrictlyBelowTheRankAtUnreachedOnes) {
    auto* s = store();
    clearSent();
    EXPECT_EQ(s->getNearRankPrize(50), 0);
    EXPECT_EQ(s->getNearRankPrize(50), 0);
    EXPECT_EQ(sentCount(opCodes::C2G_EXCITE_DATA), 2) << "before the first list each call asks";
    const struct {
        const char* what;
        Value list;
        int64_t rank;
        // The threshold of the next unreached milestone, 0 for none. With rank 50, index 3 (50) is
        // not strictly below, index 4 (20) is skipped when its state is 1 or 2, and index 5 (10)
        // comes next.
        int64_t nearest;
    } cases[] = {
        {"rank 1", states({{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 0}, {6, 0}}), 1, 0},
        {"at 50 the 50 is not ahead", states({{3, 0}, {4, 0}, {5, 0}, {6, 0}}), 50, 20},
        {"the nearest claimable is passed over", states({{3, 0}, {4, 1}, {5, 0}, {6, 0}}), 50, 10},
        {"claimed and missing ones do not count", states({{4, 2}, {6, 0}}), 50, 1},
        {"none left", states({{4, 1}, {5, 2}}), 50, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        milestones(c.list);
        EXPECT_EQ(s->getNearRankPrize(c.rank), c.nearest);
    }
}

TEST_F(ChampionStoreTest, AListStoredWhileHiddenIsAppliedAtTheShowAndAStrayIndexSkipsOnlyItself) {
    milestones(states({{1, 2}, {2, 1}, {99, 1}, {3, 0}}));
    // Announced after the list was stored and before the show, since the stray index 99 is met
    // when the stored list is applied to the rows.
    expectErrorLine("ChampionStoreFrame.updateFirstPassWnd prize_window_ is nil");
    clearSent();
    open();
    EXPECT_EQ(lastSent(opCodes::C2G_EXCITE_DATA).get("exciteType").toString(), "singlejjc");
    // Index 1 is claimed and index 3 is not reached: both buttons are disabled and differ in their
    // title, while index 2 is the claimable one.
    EXPECT_FALSE(claim(1)->isEnabled());
    EXPECT_EQ(claim(1)->title(), text("YILINGQU"));
    EXPECT_TRUE(claim(2)->isEnabled());
    EXPECT_FALSE(claim(3)->isEnabled());
    EXPECT_EQ(claim(3)->title(), text("LINGQU"));
    EXPECT_EQ(claim(4)->title(), text("TASK_EDIT_ACCEPT")) << "rows missing from the list keep their look";
    store()->showByType(2);
    press(claim(2));
    EXPECT_EQ(lastSent(opCodes::C2G_EXCITE_GET_PRIZE).get("getIndex").toInteger(), 2);
    store()->hideWnd();
    frames(10, 50);
    clearSent();
    open();
    EXPECT_EQ(sentCount(opCodes::C2G_EXCITE_DATA), 0) << "a second show asks nothing";
}

TEST_F(ChampionStoreTest, ARowDrawsAtMostThreePrizes) {
    open();
    // Row 2: 50 diamonds, 10000 coins and two items: the second item is not drawn.
    EXPECT_TRUE(store()->mElemList.contains("prize_list_item2_prize3"));
    EXPECT_FALSE(store()->mElemList.contains("prize_list_item2_prize4"));
    EXPECT_EQ(part(store(), "prize_list_item2_prize1_icon")->image(), "zhuanShi");
    EXPECT_EQ(part(store(), "prize_list_item2_prize2_icon")->image(), "jinBi");
    // Diamonds and coins take the first two places, which leaves the third for an item, here with
    // a count of 2.
    EXPECT_EQ(part(store(), "prize_list_item2_prize3_num")->title(), "x2");
}

TEST_F(ChampionStoreTest, TheServerFirstWindowShowsAchieversOnlyFromAnAnswerWhileShown) {
    auto* first = window<ChampionServerPrizeFrame>("ChampionServerPrizeFrame");
    const Value achievers = Value::table();
    // Index 2 is the milestone at 100. The second element is the player name that the row shows.
    achievers.set(Value(2), Value::list({0, "Bramble", 3001}));
    deliverServerEvent(EventDefine::EXCITE_DATA, Value::record({{"exciteType", "serverjjc"}, {"exciteData", achievers}}));
    EXPECT_EQ(first->getNearRankPrize(50), 20) << "100 has an achiever; 20 is the nearest free one below 50";
    clearSent();
    first->showWnd();
    EXPECT_EQ(sentCount(opCodes::C2G_EXCITE_DATA), 1);
    // The answer that came while the window was hidden already counts for the nearest prize, yet
    // the row still reads as having no player until an answer arrives with the window shown.
    EXPECT_EQ(part(first, "server_list_item2_player")->title(), text("PRIZE_NO_PLAYER"));
    deliverServerEvent(EventDefine::EXCITE_DATA, Value::record({{"exciteType", "serverjjc"}, {"exciteData", achievers}}));
    EXPECT_EQ(part(first, "server_list_item2_player")->title(), "Bramble");
    EXPECT_EQ(part(first, "server_list_item2_head")->image(), "pet_player");
}

}  // namespace
}  // namespace rpg::test
