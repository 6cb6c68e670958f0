/*
 * The purchase window for coins (kind 1) and stamina (kind 2) is taken through its whole round:
 * SetType, show, request for the day's exchanges, list, tap, question, purchase. The list supplies
 * the price and the remaining count, and a tap before it arrives does nothing. With a wanted count
 * the window closes itself at the list that follows the last wanted purchase; without one it stays
 * open. answerExchanges() and answer() play the server and the player.
 */
#include <gtest/gtest.h>

#include "core/Format.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/OpCodes.h"
#include "game/ui/MainMenu/GlodAndPowerBuyFrame.h"
#include "game/ui/Pay/PayFixture.h"
#include "support/ScopedTimeZone.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

class GlodAndPowerBuyFrameTest : public PayFixture {
protected:
    GlodAndPowerBuyFrame* buy() { return window<GlodAndPowerBuyFrame>("GlodAndPowerBuyFrame"); }
    // The kind must be set before showWnd(), because the show already sends the request for it.
    // Without a count the window does not close by itself. The 240 ms let the slide-in end so that
    // taps land.
    void open(int kind, std::optional<int> count = std::nullopt) {
        buy()->SetType(kind, count);
        buy()->showWnd();
        frames(12, 20);
    }
    void tapBuy() { ASSERT_TRUE(tap("GlodAndPowerBuyFrame/buy_btn").ok); }
    int purchasesSent() { return sentCount(opCodes::C2G_ACTIVE_DUIHUAN); }
};

TEST_F(GlodAndPowerBuyFrameTest, EachShowAsksForTheDaysExchangesAndTheListFillsTheKind) {
    const struct {
        int kind;
        // The request index is not the kind: coins ask with 1, stamina with 3. The purchase
        // message uses the same index.
        int64_t request;
        const char* title;
        const char* image;
        std::string amount;
        bool note;
    } cases[] = {{1, 1, "BUY_JINBI", "jinBi_da", "10000", false}, {2, 3, "BUY_TILI", "tiLi_da", "120", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        open(c.kind);
        EXPECT_EQ(lastSent(opCodes::C2G_ACTIVE_DUIHUAN_SELECT)["index"].toInteger(), c.request);
        // The first number is the count left, the second the price, here 4 and 30.
        answerExchanges(4, 30);
        EXPECT_EQ(control("GlodAndPowerBuyFrame/title")->title(), Localize_cns(c.title));
        EXPECT_EQ(control("GlodAndPowerBuyFrame/change")->image(), c.image);
        EXPECT_EQ(control("GlodAndPowerBuyFrame/change_shuliang")->title(), c.amount);
        EXPECT_EQ(control("GlodAndPowerBuyFrame/jinshi_shuliang")->title(), "30");
        EXPECT_EQ(control("GlodAndPowerBuyFrame/change_count")->title(), Localize_cns("SURPLUS_COUNT") + "4");
        EXPECT_EQ(shown("GlodAndPowerBuyFrame/readMe_rd"), c.note);
        snapshotIfRequested(std::string("GlodAndPowerBuyFrame_") + (c.kind == 1 ? "coins" : "stamina"));
        buy()->hideWnd();
    }
}

TEST_F(GlodAndPowerBuyFrameTest, AWantedPurchaseClosesAtTheListAfterItAndANoKeepsItOpenUntilTheNext) {
    // One purchase is wanted, so sum starts at 1 and the tap takes it to 0. The window closes when
    // a list arrives while sum is 0, not at the tap or at the yes.
    open(2, 1);
    answerExchanges(4, 30);
    tapBuy();
    EXPECT_EQ(buy()->sum, 0) << "lowered on the tap, before the answer";
    EXPECT_EQ(dialogText(), format(Localize_cns("BUY_POWER_TIPS"), 30, 120));
    answer(true);
    EXPECT_EQ(purchasesSent(), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_ACTIVE_DUIHUAN)["index"].toInteger(), 3);
    EXPECT_TRUE(buy()->isVisible());
    answerExchanges(3, 40);
    EXPECT_FALSE(buy()->isVisible()) << "the purchase's list update closes it";

    open(2, 1);
    answerExchanges(3, 40);
    tapBuy();
    // A no sends nothing but does not give the count back: sum stays 0, and so the next list
    // closes the window as if the purchase had been made.
    answer(false);
    EXPECT_EQ(purchasesSent(), 1) << "nothing sent on no";
    EXPECT_TRUE(buy()->isVisible());
    EXPECT_EQ(buy()->sum, 0);
    answerExchanges(3, 40);
    EXPECT_FALSE(buy()->isVisible()) << "the next list closes it";
}

TEST_F(GlodAndPowerBuyFrameTest, WithoutAWantedCountItStaysOpenAndBeforeTheListATapDoesNothing) {
    open(1);
    // The wait spinner holds taps until the list comes; the button's own rule holds too.
    buy()->onBuyGoldAndPower(Value());
    EXPECT_FALSE(dialogShown()) << "no list yet";
    for (int i = 0; i < 3; ++i) {
        answerExchanges(5 - i, 20);
        tapBuy();
        EXPECT_EQ(dialogText(), format(Localize_cns("BUY_GOLD_TIPS"), 20, 10000));
        answer(true);
    }
    answerExchanges(2, 20);
    EXPECT_TRUE(buy()->isVisible());
    EXPECT_EQ(purchasesSent(), 3);

    ASSERT_TRUE(tap("GlodAndPowerBuyFrame/close_btn"));
    frames(12, 20);
    EXPECT_FALSE(buy()->isVisible());
    // The price of 20 from the show before must not serve this one, where no list has come yet.
    open(1);
    buy()->onBuyGoldAndPower(Value());
    EXPECT_FALSE(dialogShown()) << "the price of the last show is forgotten";
}

TEST_F(GlodAndPowerBuyFrameTest, AShortfallTipsAndOpensTheTopUpOnTheKindsTabAndStaysOpen) {
    const struct {
        int kind;
        const char* tab;
    } cases[] = {{2, "checkBox1"}, {1, "checkBox2"}};
    // 10 gold against a price of 30. The shortfall is found before sum is lowered, so the count is
    // still 1 and the purchase can go on after a top-up.
    updateHero(Value::record({{"gold", 10}}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        open(c.kind, 1);
        answerExchanges(4, 30);
        tapBuy();
        EXPECT_EQ(tagTips().back(), Localize_cns("DEALHINI4"));
        EXPECT_EQ(pay()->curIndex, c.tab);
        EXPECT_TRUE(buy()->isVisible());
        EXPECT_EQ(buy()->sum, 1) << "the count is kept";
        EXPECT_FALSE(dialogShown());
        // The coins tab waits for a month-card answer; the stamina tab needs none here.
        if (c.kind == 1) answerMonthCard();
        pay()->hideWnd();
        buy()->hideWnd();
    }
}

// The "not today" box silences one key only.
TEST_F(GlodAndPowerBuyFrameTest, NotTodayForCoinsBuysCoinsAtOnceAndStillAsksForStamina) {
    // The choice holds for a day, so the time zone is fixed and the result does not depend on the
    // machine's own.
    ScopedTimeZone zone("UTC");
    open(1);
    answerExchanges(5, 20);
    tapBuy();
    ASSERT_TRUE(dialogShown());
    // The box is ticked before the yes, since the answer closes the dialog and the choice is taken
    // with it.
    dynamic_cast<ui::CheckBox*>(control("ConfirmFrame/gouXuan"))->setChecked(true);
    answer(true);
    answerExchanges(4, 20);
    tapBuy();
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(purchasesSent(), 2);
    buy()->hideWnd();

    open(2);
    answerExchanges(5, 20);
    tapBuy();
    EXPECT_TRUE(dialogShown());
}

TEST_F(GlodAndPowerBuyFrameTest, ShownWithoutAKindItAsksNothingAndSaysSo) {
    // Registered before the show, because the line is written during it.
    expectErrorLine("GlodAndPowerBuyFrame.onShow no kind was set, nothing asked");
    buy()->showWnd();
    EXPECT_EQ(sentCount(opCodes::C2G_ACTIVE_DUIHUAN_SELECT), 0);
    frames(12, 50);  // the window slides in first
    // Even an arriving list changes nothing without a kind: no picture, and the tap asks nothing.
    answerExchanges(4, 30);
    tapBuy();
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(control("GlodAndPowerBuyFrame/change")->image(), "");
}

}  // namespace
}  // namespace rpg::test
