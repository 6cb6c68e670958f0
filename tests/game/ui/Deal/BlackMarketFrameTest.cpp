/*
 * Checks the black market window from the server's answer to the bought item. Opening it or
 * choosing a type sends a request, the answer fills the rows of offers, and one timer keeps their
 * countdowns going from the server's clock. A buy passes the checks for stock, day and money
 * before a question is asked, and only its confirmation sends the sale. The fixture plays the
 * server: it sets the clock, delivers the lists and moves time on through frames.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiTest.h"

#include "core/Format.h"
#include "engine/ui/LazyRows.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/UIEmptyMascot.h"
#include "game/logic/messages/TradeMessages.h"
#include "game/ui/Common/ConfirmFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Deal/BlackMarketFrame.h"
#include "game/ui/MainMenu/MainTopFrame.h"
#include "support/ScopedTimeZone.h"
#include "support/WindowTest.h"

namespace rpg::test {

namespace {
// 2026-03-10 12:00:00 UTC.
constexpr int64_t kNoon = 1773144000;
// The parameters are ordered for the tests, not as the fields are: the times come before the
// price. A price is {unit, amount}, where unit 1 is paid in coins and 2 in diamonds, and {0, 0}
// means no price. A stock or today of 0 stops a buy.
BlackMarketOfferField offer(int32_t entry, int32_t hour, int32_t minute, TradePriceField price = {1, 100},
                            int32_t stock = 5, int32_t today = 2) {
    return {entry, price, stock, today, hour, minute};
}
}  // namespace

class BlackMarketFrameTest : public WindowTest {
protected:
    BlackMarketFrame* market() { return window<BlackMarketFrame>("BlackMarketFrame"); }
    void open() {
        // The clock is set before the window shows, because the countdowns are reckoned from it.
        setServerTime(kNoon);
        market()->showWnd();
    }
    void offers(int32_t type, std::vector<BlackMarketOfferField> list) {
        deliverAnswer<G2C_ITEM_BLACK_MARKET_LIST>(opCodes::G2C_ITEM_BLACK_MARKET_LIST,
                                                  [&](G2C_ITEM_BLACK_MARKET_LIST& m) {
                                                      m.getType = type;
                                                      m.blackMarketList = list;
                                                  });
    }
    std::string text(const std::string& name) { return control("BlackMarketFrame/" + name)->title(); }
    std::string left(int row) { return text("bm_time" + std::to_string(row)); }
    std::string countdown(const char* hms) { return Localize_cns("BLACK_MARKET_CONTENT1") + hms; }
    // The countdown's next tick, at `seconds` of the server's clock.
    void tickAt(int64_t seconds) {
        // Set one second early because the frame of 1000 ms moves the clock as well, so the tick
        // finds exactly `seconds`.
        setServerTime(seconds - 1);
        frames(1, 1000);
    }
    // Offers end at an hour and minute of the day, so the zone decides how far off they are. In
    // UTC kNoon reads 12:00 wherever the test runs.
    const ScopedTimeZone zone_{"UTC"};
};

TEST_F(BlackMarketFrameTest, CountdownsTickEachSecondAndEmptyAtTheEnd) {
    open();
    // Opening the window asks for type 6 without a tap, so the answers below fit the selected
    // type.
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_BLACK_MARKET_LIST).get("getType").toInteger(), 6);
    EXPECT_EQ(timersOf(market()), 0) << "the countdown waits for the first answer";
    // 12:00:00 now: 13:02 is 3720 s away; seconds pass with the frames.
    offers(6, {offer(6001, 13, 2), offer(6002, 24, 0), offer(6003, 11, 0)});
    EXPECT_EQ(left(1), countdown("01:02:00"));
    EXPECT_EQ(left(2), countdown("12:00:00")) << "hour 24 is the midnight that ends the day";
    EXPECT_EQ(left(3), "") << "a passed end shows nothing";
    // The clock goes back five seconds and the countdown follows to 3725 s, or 01:02:05. It is
    // worked out from the clock at each tick, not counted down from its last value.
    tickAt(kNoon - 5);
    EXPECT_EQ(left(1), countdown("01:02:05"));
    tickAt(kNoon + 3720 - 1);
    EXPECT_EQ(left(1), countdown("00:00:01"));
    // At the very second of the end nothing is left to count, so the text is empty rather than
    // 00:00:00.
    tickAt(kNoon + 3720);
    EXPECT_EQ(left(1), "");
    EXPECT_TRUE(control("BlackMarketFrame/window1")->isVisible()) << "the offer stays listed";
    // From midnight a passed offer counts down to the same time of the new day.
    tickAt(kNoon + 12 * 3600);
    EXPECT_EQ(left(3), countdown("11:00:00"));
    EXPECT_EQ(left(2), countdown("24:00:00"));
    // A second answer starts no second timer; hiding kills it.
    offers(6, {offer(6001, 13, 2)});
    // Both answers belong to the same showing, so a count of 2 would mean that each had started
    // its own timer.
    EXPECT_EQ(timersOf(market()), 1);
    market()->hideWnd();
    EXPECT_EQ(timersOf(market()), 0);
    EXPECT_EQ(market()->tickTimer, 0);
}

TEST_F(BlackMarketFrameTest, RowsShowTheOfferAndTheContentGrowsPastFiveOffers) {
    open();
    struct Case {
        int count;
        float height;
    };
    // Up to five offers the content keeps its height of 650 and the sixth adds 70. The single
    // offer comes last to show that the height also goes back.
    for (const Case& c : {Case{5, 650}, Case{6, 720}, Case{1, 650}}) {
        std::vector<BlackMarketOfferField> list;
        for (int i = 0; i < c.count; ++i) list.push_back(offer(6001 + i % 3, 23, 0));
        offers(6, list);
        EXPECT_FLOAT_EQ(market()->list()->contentSize().h, c.height) << c.count;
    }
    // The last list had one offer, while window2 was filled by the longer lists before it, so it
    // must have been hidden again.
    EXPECT_FALSE(control("BlackMarketFrame/window2")->isVisible()) << "rows past the list hide";
    // The three prices are the cases to tell apart: diamonds, none at all, and a unit the window
    // does not know.
    offers(6, {offer(7002, 23, 0, {2, 40}, 9, 3), offer(6001, 23, 0, {0, 0}), offer(6001, 23, 0, {3, 7})});
    EXPECT_EQ(text("bm_name1"), "Iron Ore");
    EXPECT_EQ(text("bm_stock1"), Localize_cns("ITEM_SELL_NUMBER") + ":9");
    EXPECT_EQ(text("bm_daily1"), format(Localize_cns("JINTIANGOUMAI"), 3));
    auto price = [&](int row) {
        return dynamic_cast<ui::RichDisplayer*>(control("BlackMarketFrame/bm_price" + std::to_string(row)))->plainText();
    };
    EXPECT_EQ(price(1), Localize_cns("PRICE_TITLE") + ":40");
    EXPECT_EQ(price(2), Localize_cns("PRICE_TITLE") + ":") << "no price: the title alone";
    EXPECT_EQ(price(3), Localize_cns("PRICE_TITLE") + ":7") << "an unknown unit shows no token";
    // A material shows its caption on the grey tile, other goods their image in the quality frame.
    EXPECT_EQ(control("BlackMarketFrame/bm_icon_bg1")->image(), "suCaiDi_hui");
    EXPECT_EQ(control("BlackMarketFrame/bm_icon1")->image(), "");
    EXPECT_FALSE(control("BlackMarketFrame/bm_icon1")->title().empty());
    EXPECT_EQ(control("BlackMarketFrame/bm_icon2")->image(), "item_6001");
    // The icon opens the item's tips.
    ASSERT_TRUE(tap("BlackMarketFrame/bm_icon2"));
    frames(5, 50);
    EXPECT_TRUE(wm().getWindow("ItemHintFrame")->isVisible());
}

TEST_F(BlackMarketFrameTest, ReturnTakesATapOverAFullListAndClosesTheMarket) {
    open();
    std::vector<BlackMarketOfferField> list;
    // Eight offers are more than the five that fit the basic height, so the list is as full as it
    // needs to be to reach towards the button.
    for (int i = 0; i < 8; ++i) list.push_back(offer(6001 + i % 3, 23, 0));
    offers(6, list);
    auto through = ui::testing::tapThrough(control("BlackMarketFrame/return"));
    EXPECT_EQ(through.reached, "BlackMarketFrame/return") << "the offer list must not cover the return button";
    frames(20, 50);
    EXPECT_FALSE(market()->isVisible());
}

TEST_F(BlackMarketFrameTest, ABuyChecksStockDayAndMoneyThenAsks) {
    open();
    // One row for each outcome of a buy: sold out, day used up, coins, diamonds, unknown unit, no
    // price. Row 1 has both stock and today at 0, which shows that the stock is looked at first.
    offers(6, {offer(6001, 23, 0, {1, 100}, 0, 0), offer(6001, 23, 0, {1, 100}, 3, 0), offer(6001, 23, 0, {1, 100}),
               offer(6001, 23, 0, {2, 50}), offer(6001, 23, 0, {4, 999999}), offer(6001, 23, 0, {0, 0})});
    struct Case {
        int row;
        int64_t coins, diamonds;
        std::string tip;     // "" none
        std::string asks;    // the question's text, "" none
    };
    const std::string name = "Red Potion";
    const Case cases[] = {
        {1, 1000, 1000, Localize_cns("BLACK_MARKET_CONTENT4"), ""},  // sold out comes first
        {2, 1000, 1000, Localize_cns("BLACK_MARKET_CONTENT5"), ""},
        {3, 99, 0, Localize_cns("DO_NOT_HAVE_ENOUGH_MONEY") + "，" + Localize_cns("BLACK_MARKET_CONTENT6"), ""},
        {3, 100, 0, "", format(Localize_cns("CASH_BUY_CONFIRM"), 100, name)},  // coins equal to the price pass
        {4, 0, 49, Localize_cns("DO_NOT_HAVE_ENOUGH_GOLD") + "，" + Localize_cns("BLACK_MARKET_CONTENT6"), ""},
        {5, 0, 0, "", format(Localize_cns("GOLD_BUY_CONFIRM"), 999999, name)},  // an unknown unit: no money check
        {6, 0, 0, "", ""},                                                      // no price: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // The money is set afresh for each case, so that the outcome rests on that case's row and
        // not on the one before. Row 3 costs 100 and is tried with 99 and with 100.
        updateHero(Value::record({{"store_cash", c.coins}, {"gold", c.diamonds}}));
        ASSERT_TRUE(tap("BlackMarketFrame/bm_buy" + std::to_string(c.row)));
        frames(10, 50);
        if (!c.tip.empty()) {
            // Only 500 ms pass before this look, so tags of earlier cases can still be up. The
            // newest is expected at the front.
            ASSERT_FALSE(tagTexts().empty());
            EXPECT_EQ(tagTexts().front(), c.tip);
        }
        auto* question = dynamic_cast<ui::RichDisplayer*>(control("ConfirmFrame/wnd/text"));
        ConfirmFrame* confirm = MsgSystem::getInstance()->confirmDialog;
        // The dialog may not have been made yet, and a closed one may still hold its last
        // question. So the text counts only when the dialog exists and is visible.
        const bool asked = question && confirm && confirm->isVisible();
        std::string text = asked ? question->plainText() : "";
        // The displayed text may contain line breaks that the expected string lacks, so they are
        // taken out before comparing.
        std::erase(text, '\n');
        EXPECT_EQ(text, c.asks);
        if (asked) {
            // The question is cancelled to clear the way for the next row's tap, and so that no
            // sale has been sent by the count below the loop.
            const auto r = tap("ConfirmFrame/wnd/cancel");
            ASSERT_TRUE(r.ok) << r.reason;
            frames(10, 50);
        }
    }
    // Asking alone must not send anything. The purchase after this is the first one to be
    // confirmed.
    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_BLACK_MARKET_SALE), 0);
    updateHero(Value::record({{"store_cash", 500}}));
    ASSERT_TRUE(tap("BlackMarketFrame/bm_buy3"));
    frames(10, 50);
    ASSERT_TRUE(tap("ConfirmFrame/wnd/ok"));
    const Value sale = lastSent(opCodes::C2G_ITEM_BLACK_MARKET_SALE);
    EXPECT_EQ(sale.get("buyItemEntry").toInteger(), 6001);
    // One confirmed question buys a single piece, although row 3 has 5 in stock.
    EXPECT_EQ(sale.get("buyItemCounty").toInteger(), 1);
}

TEST_F(BlackMarketFrameTest, OnlyTheSelectedTypesListShowsAndAnEmptyOneShowsTheMerchant) {
    open();
    EXPECT_EQ(market()->getRootFrame()->layer(), ui::Layer::Top) << "on the deal hub's layer, not under it";
    EXPECT_EQ(control("BlackMarketFrame/menu1")->font(), "ht_24_cc_stroke_saddlebrown_Y10") << "props at the showing";
    EXPECT_EQ(control("BlackMarketFrame/menu2")->font(), "ht_24_cc_stroke_ublack_Y10");
    offers(6, {offer(6001, 23, 0), offer(6002, 23, 0)});
    ASSERT_TRUE(tap("BlackMarketFrame/menu2"));
    // The second tab stands for type 3, the first for type 6. The answers below are matched
    // against the tab chosen at that moment.
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_BLACK_MARKET_LIST).get("getType").toInteger(), 3);
    EXPECT_EQ(control("BlackMarketFrame/menu2")->font(), "ht_24_cc_stroke_saddlebrown_Y10");
    EXPECT_EQ(control("BlackMarketFrame/menu1")->font(), "ht_24_cc_stroke_ublack_Y10");
    EXPECT_TRUE(control("BlackMarketFrame/window2")->isVisible()) << "the rows stay until the answer";
    offers(3, {});
    UIEmptyMascot* merchant = market()->mascot();
    EXPECT_TRUE(merchant->pane()->isVisible());
    EXPECT_FALSE(market()->list()->isVisible());
    // The merchant's words are looked for after 1100 ms, as they need not be there the moment he
    // appears.
    frames(11, 100);
    EXPECT_EQ(merchant->textKey(), "BLACK_MARKET_CONTENT3");
    EXPECT_TRUE(control("BlackMarketFrame/talk_bg")->isVisible());
    // Back on props, a late answer of materials changes nothing on screen.
    ASSERT_TRUE(tap("BlackMarketFrame/menu1"));
    offers(6, {offer(6001, 23, 0)});
    // Three rows of materials against one of props: had this answer been drawn, window2 would show
    // and row 1 would carry another name.
    offers(3, {offer(7002, 23, 0), offer(7004, 23, 0), offer(7001, 23, 0)});
    EXPECT_EQ(text("bm_name1"), "Red Potion");
    EXPECT_FALSE(control("BlackMarketFrame/window2")->isVisible());
    EXPECT_FALSE(merchant->pane()->isVisible());
    // The resource bar stands on top while the market shows.
    auto* top = window<MainTopFrame>("MainTopFrame");
    EXPECT_EQ(top->getRootFrame()->layer(), ui::Layer::Top);
    // Hiding has to undo what showing did to others: the resource bar returns to the bottom layer
    // and the merchant's actor is let go.
    market()->hideWnd();
    EXPECT_EQ(top->getRootFrame()->layer(), ui::Layer::Bottom);
    EXPECT_EQ(merchant->actor(), nullptr);
}

TEST_F(BlackMarketFrameTest, AMalformedAnswerChangesNothing) {
    open();
    offers(6, {offer(6001, 23, 0)});
    // Hour 24 is allowed, as the countdown test shows, but 25 is not. The [2] in the message
    // counts from 1, so it names the second offer.
    expectErrorLine("G2C_ITEM_BLACK_MARKET_LIST blackMarketList[2] entry 6002");
    offers(6, {offer(6001, 23, 0), offer(6002, 25, 0)});
    // One bad offer turns down the whole answer: the good first offer of the new list is not taken
    // over either, and the single one from before stays.
    EXPECT_EQ(market()->saveItemInfo.size(), 1u);
    expectErrorLine("G2C_ITEM_BLACK_MARKET_LIST getType 9 is no deal type");
    offers(9, {});
    // Had the empty list been accepted, the merchant would have taken its place, so a visible list
    // shows that the answer was dropped.
    EXPECT_TRUE(market()->list()->isVisible());
}

}  // namespace rpg::test
