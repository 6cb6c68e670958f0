/*
 * Exercises the quantity dialog in its buy, sell and compose modes, from the limits it computes to
 * the number it hands back. Each test prepares money, daily counts and an item, opens the dialog,
 * and compares the highest and the starting quantity with hand-computed ones. Confirming goes
 * through a callback that records the number in a page object, so an empty record proves that
 * nothing was traded. Later money or limit messages reach the open dialog and make it compute
 * again. The last test feeds malformed answers and expects the stored trade data to stay as it
 * was.
 */
#include <gtest/gtest.h>

#include "engine/ui/Widgets.h"
#include "game/logic/Defines.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TipServices.h"
#include "game/logic/messages/TradeMessages.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/TradeData.h"
#include "engine/ui/Colors.h"
#include "game/logic/messages/ItemMessages.h"
#include "game/ui/Deal/DealItemFrame.h"
#include "game/ui/MainMenu/GlodAndPowerBuyFrame.h"
#include "game/ui/Pay/PayFrame.h"
#include "support/WindowTest.h"

namespace rpg::test {

namespace {

// A trade entry as the list answers carry it.
TradeEntryField entryOf(int32_t entry, int32_t buyUnit, int32_t buyAmount, int32_t buyCount, int32_t buyMax,
                        int32_t sellAmount = 10, int32_t sellCount = 0, int32_t sellMax = -1) {
    // The two counts run in opposite directions: buyCount is the stock still on offer, while
    // sellCount is what has already been sold towards sellMax. So 10 of 20 to buy offers 10, but
    // 60 of 100 to sell leaves room for 40. A maximum of -1 means no bound, whatever the count
    // says.
    return {entry, {buyUnit, buyAmount}, {1, sellAmount}, buyCount, buyMax, sellCount, sellMax};
}

}  // namespace

class DealItemFrameTest : public WindowTest {
protected:
    struct Page : Object {
        std::vector<int> answers;
    };
    static DealItemFrame::Callback answer() {
        // Captures nothing; the dialog passes the owner back, and the cast is valid only because
        // open() gives it a Page.
        return [](Object* owner, int n) { static_cast<Page*>(owner)->answers.push_back(n); };
    }
    DealItemFrame* dialog() { return window<DealItemFrame>("DealItemFrame"); }

    void counts(std::vector<TradeCountField> sold, std::vector<TradeCountField> bought) {
        deliverAnswer<G2C_ITEM_TRADE_LIMIT>(opCodes::G2C_ITEM_TRADE_LIMIT, [&](G2C_ITEM_TRADE_LIMIT& m) {
            m.sold = sold;
            m.bought = bought;
        });
    }
    // A row item of a trade entry, kept by the test.
    Value row(const TradeEntryField& e) {
        const Value record = TradeAnswers::listRecord(TradeListBody{trade::kHeroSoul, {e}});
        // The Value returned below wraps a plain pointer, so the item is kept here for as long as
        // the dialog may use it.
        rows_.push_back(trade::makeRowItem(record.get(1)));
        return Value(static_cast<Object*>(rows_.back().get()));
    }
    Value held(int store, int32_t id, int32_t entry, int32_t count, std::vector<ItemNumberField> numbers = {}) {
        deliverAnswer<G2C_ITEM_UPDATE>(opCodes::G2C_ITEM_UPDATE, [&](G2C_ITEM_UPDATE& m) {
            m.store = store;
            m.item = {id, entry, count, numbers, {}};
        });
        return Value(static_cast<Object*>(ItemSystem::getInstance()->getItemById(id)));
    }
    // Opens the dialog anew and lets its slide-in end.
    void open(const Value& item, int type) {
        // Hidden first, so that each call is a fresh opening with the new item, mode and quantity
        // rather than a change under an open window.
        if (dialog()->isVisible()) dialog()->hideWnd();
        dialog()->setItemAndCallback(item, &page_, answer(), type);
        dialog()->showWnd();
        frames(5, 50);
    }
    bool enabled(const char* name) { return control(std::string("DealItemFrame/") + name)->isEnabled(); }
    std::string priceText() { return control("DealItemFrame/price_num")->title(); }

    Page page_;
    std::vector<ItemPtr> rows_;
};

TEST_F(DealItemFrameTest, BuyingIsBoundedByStockMoneyAndTheDaysLimit) {
    struct Case {
        const char* name;
        TradeEntryField entry;
        double gold, cash;
        bool countsArrived;
        std::vector<TradeCountField> bought;
        int64_t most, start;
        bool choosing;
    };
    // The highest quantity is the smallest of stock, money over price, the day's remainder and
    // 100: 170 / 50 gives 3, 450 / 100 gives 4, and a limit of 10 with 4 bought gives 6. Money for
    // less than one unit doesn't lower it to 0; the stock of 10 stays, the quantity is fixed at 1
    // and the confirm button stays enabled, so that tapping it can lead to topping up.
    const Case cases[] = {
        {"170 diamonds against stock 10 at 50", entryOf(7201, 2, 50, 10, 20), 170, 0, true, {}, 3, 1, true},
        {"unlimited stock, ample money", entryOf(7201, 2, 5, 3, -1), 100000, 0, true, {}, 100, 1, true},
        {"30 diamonds at 50: one unit offered, choice disabled", entryOf(7201, 2, 50, 10, 20), 30, 0, true, {}, 10, 1, false},
        {"coins pay in coins", entryOf(7201, 1, 100, 50, 50), 0, 450, true, {}, 4, 1, true},
        {"a price of 0 divides nothing", entryOf(7201, 2, 0, 7, 10), 0, 0, true, {}, 7, 1, true},
        {"limit 10 with 4 bought today", entryOf(30001, 2, 1, 50, 50), 1000, 0, true, {{30001, 4}}, 6, 1, true},
        {"limit 10 spent", entryOf(30001, 2, 1, 50, 50), 1000, 0, true, {{30001, 10}}, 0, 0, true},
        {"counts not arrived: the full limit", entryOf(30001, 2, 1, 50, 50), 1000, 0, false, {}, 10, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Forgets the counts of the previous case; otherwise the dialog would find them present
        // and the case without counts would send no request.
        ItemSystem::getInstance()->setTradeLimit(Value());
        if (c.countsArrived) counts({}, c.bought);
        updateHero(Value::record({{"gold", c.gold}, {"store_cash", c.cash}}));
        // Cleared right before opening, so that only the dialog's own request is counted: one if
        // the daily counts are absent, none if they are there.
        clearSent();
        open(row(c.entry), DealItemFrame::kBuy);
        EXPECT_EQ(dialog()->maxCount, c.most);
        EXPECT_EQ(dialog()->count, c.start);
        EXPECT_EQ(enabled("num_slider"), c.choosing);
        EXPECT_EQ(enabled("left_btn"), c.choosing);
        // Only a highest quantity of 0 disables confirming; lack of money does not.
        EXPECT_EQ(enabled("sure_btn"), c.most != 0);
        EXPECT_EQ(sentCount(opCodes::C2G_ITEM_TRADE_LIMIT), c.countsArrived ? 0 : 1);
        dialog()->hideWnd();
    }
}

TEST_F(DealItemFrameTest, AShortBuyerIsToldAndSentToTopUpWhileTheDialogStays) {
    counts({}, {});
    updateHero(Value::record({{"gold", 30}, {"store_cash", 0}}));
    open(row(entryOf(7201, 2, 50, 10, 20)), DealItemFrame::kBuy);
    ASSERT_TRUE(tap("DealItemFrame/sure_btn"));
    EXPECT_EQ(tagTexts().front(), Localize_cns("DO_NOT_HAVE_ENOUGH_GOLD"));
    EXPECT_TRUE(window<PayFrame>("PayFrame")->isVisible());
    answerMonthCard();
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_TRUE(page_.answers.empty());
    window<PayFrame>("PayFrame")->hideWnd();

    // Unit 1 is paid from store_cash and unit 2 from gold, and the unit decides both the message
    // and the window opened. Here 500 is asked with 0 in store_cash.
    open(row(entryOf(7201, 1, 500, 10, 20)), DealItemFrame::kBuy);
    const auto tapped = tap("DealItemFrame/sure_btn");
    ASSERT_TRUE(tapped) << tapped.reason;
    EXPECT_EQ(tagTexts().front(), Localize_cns("DO_NOT_HAVE_ENOUGH_MONEY"));
    EXPECT_TRUE(window<GlodAndPowerBuyFrame>("GlodAndPowerBuyFrame")->isVisible());
    answerExchanges();
    EXPECT_TRUE(page_.answers.empty());
}

TEST_F(DealItemFrameTest, AMoneyOrLimitEventRecomputesAndResetsTheQuantity) {
    ItemSystem::getInstance()->setTradeLimit(Value());
    updateHero(Value::record({{"gold", 1000}}));
    open(row(entryOf(30001, 2, 10, 50, 50)), DealItemFrame::kBuy);
    // Money would allow 1000 / 10 = 100, but the daily limit of 10 is smaller and applies in full
    // while no counts have arrived.
    EXPECT_EQ(dialog()->maxCount, 10);
    // The arrows step by one, the left one down to 1 and no further.
    for (const auto& [arrow, after] : {std::pair{"right_btn", 2}, {"left_btn", 1}, {"left_btn", 1}, {"right_btn", 2}}) {
        ASSERT_TRUE(tap(std::string("DealItemFrame/") + arrow));
        EXPECT_EQ(dialog()->count, after) << arrow;
    }
    // 7 of 10 bought leaves 3. The quantity of 2 would still fit, yet it returns to 1, because any
    // recomputing starts the choice over.
    counts({}, {{30001, 7}});
    EXPECT_EQ(dialog()->maxCount, 3);
    EXPECT_EQ(dialog()->count, 1);
    updateHero(Value::record({{"gold", 15}}));
    // 15 / 10 rounds down to 1, now below the 3 left for the day.
    EXPECT_EQ(dialog()->maxCount, 1);
    // A slider point that maps to 0 gives 1; the middle of 100 gives 50.
    updateHero(Value::record({{"gold", 100000}}));
    counts({}, {});
    open(row(entryOf(7201, 2, 1, 100, -1)), DealItemFrame::kBuy);
    auto* slider = dynamic_cast<ui::Slider*>(control("DealItemFrame/num_slider"));
    slider->setValue(0);
    // Called by hand after setting the value, so the check doesn't depend on the slider reporting
    // a change itself.
    dialog()->onSliderChange(Value());
    EXPECT_EQ(dialog()->count, 1);
    // Half plus a quarter is 0.75 of 100, about 75; the bounds of 70 and 80 leave room for
    // rounding in the drag.
    ASSERT_TRUE(dragBy("DealItemFrame/num_slider", 0.25f * 330, 0));
    const int64_t dragged = dialog()->count;
    EXPECT_GT(dragged, 70) << "from the middle a quarter of the way on";
    EXPECT_LT(dragged, 80);
    // At a price of 1 the total equals the quantity, so the text shows that the price follows the
    // drag.
    EXPECT_EQ(priceText(), "+" + std::to_string(dragged));
}

TEST_F(DealItemFrameTest, SellingIsBoundedByHeldRoomLeftAndTheDaysLimit) {
    struct Case {
        const char* name;
        int32_t entry, held, sellCount, sellMax;
        std::vector<TradeCountField> sold;
        int64_t most;
        const char* totalColor;
    };
    // 7002 may be sold 30 a day, 7201 10 a day, 7001 without limit.
    const Case cases[] = {
        {"250 held, room 40, 30 left today", 7002, 250, 60, 100, {}, 30, "orange"},
        {"250 held, no cap, no limit", 7001, 250, 0, -1, {}, 100, "orange"},
        {"room 40 bounds 250 held", 7001, 250, 60, 100, {}, 40, "orange"},
        {"limit spent: 0 over 0 in darksalmon", 7201, 5, 0, -1, {{7201, 10}}, 0, "darksalmon"},
    };
    int32_t id = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        counts(c.sold, {});
        rows_.clear();
        // A new id for each case keeps the price and count of one item from carrying over to the
        // next.
        const Value item = held(itemRefStore::Material, ++id, c.entry, c.held);
        // In sell mode the dialog takes its trade terms from this property of the held item, so it
        // has to be set before opening.
        Item::from(item)->setProperty("pirce", TradeAnswers::listRecord(TradeListBody{
                                                   trade::kMaterial, {entryOf(c.entry, 2, 5, 0, 0, 10, c.sellCount, c.sellMax)}})
                                                   .get(1));
        open(item, DealItemFrame::kSell);
        EXPECT_EQ(dialog()->maxCount, c.most);
        // Selling starts at the highest quantity, whereas buying starts at 1.
        EXPECT_EQ(dialog()->count, c.most);
        EXPECT_EQ(enabled("sure_btn"), c.most != 0);
        EXPECT_EQ(control("DealItemFrame/price_num")->titleColor(), ui::colorByName(c.totalColor));
        dialog()->hideWnd();
    }
}

TEST_F(DealItemFrameTest, EquipmentSellsWholeAtItsQualitysRatioAfterTheResaleQuestion) {
    counts({}, {});
    // The source mark makes this a bought piece, which is what the resale question is about.
    const Value piece = held(itemRefStore::Equip, 400, 5001, 1, {{"equip_quality", 102}, {"source", 1}});
    Item::from(piece)->setProperty(
        "pirce", TradeAnswers::listRecord(TradeListBody{trade::kEquip, {entryOf(5001, 1, 15, 0, 0, 10, 0, -1)}}).get(1));
    open(piece, DealItemFrame::kSell);
    EXPECT_FALSE(control("DealItemFrame/num_panel")->isVisible());
    // Applying the ratio twice would give 40.
    EXPECT_DOUBLE_EQ(dialog()->unitPrice, 20) << "10 at the ratio 2 of quality 102, once";
    // Bought for 15, sold for 20: the question first; no hides nothing more and sells nothing.
    ASSERT_TRUE(tap("DealItemFrame/sure_btn"));
    ASSERT_TRUE(tap("ConfirmFrame/cancel"));
    EXPECT_TRUE(page_.answers.empty());
    // The second tap works only because declining left the dialog open.
    ASSERT_TRUE(tap("DealItemFrame/sure_btn"));
    ASSERT_TRUE(tap("ConfirmFrame/ok"));
    // Equipment has no quantity panel, so the number handed back is 1 for the whole piece.
    EXPECT_EQ(page_.answers, std::vector<int>{1});
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_EQ(GameSound::get().played.back(), "effect_jiaoyi");
}

TEST_F(DealItemFrameTest, ComposingOffersWhatThePiecesMakeWithoutTheBoundOf100) {
    struct Case {
        const char* name;
        int32_t entry, held;
        int64_t most;
        const char* error = nullptr;
    };
    // 7002 composes by 3 (effects), 7003 by none.
    const Case cases[] = {
        {"10 at 3: 3", 7002, 10, 3},
        {"2 at 3: none", 7002, 2, 0},
        {"600 at 3: 200, above 100", 7002, 600, 200},
        {"no pieces per compose: none, with an error line", 7003, 9, 0, "a compose takes 0 items"},
    };
    int32_t id = 500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Announced before opening, since the dialog logs the line while it works out the
        // quantity.
        if (c.error) expectErrorLine(c.error);
        open(held(itemRefStore::Material, ++id, c.entry, c.held), DealItemFrame::kComposeMaterial);
        EXPECT_EQ(dialog()->maxCount, c.most);
        EXPECT_EQ(dialog()->count, c.most);
        EXPECT_EQ(enabled("num_slider"), c.most > 0);
        EXPECT_EQ(enabled("sure_btn"), c.most > 0);
        // Steps down from 200 to 199, back to 200, and once more to show that the right arrow
        // stops at the highest quantity.
        if (c.most > 100) {
            ASSERT_TRUE(tap("DealItemFrame/left_btn"));
            EXPECT_EQ(dialog()->count, c.most - 1);
            ASSERT_TRUE(tap("DealItemFrame/right_btn"));
            ASSERT_TRUE(tap("DealItemFrame/right_btn"));
            EXPECT_EQ(dialog()->count, c.most);
        }
        dialog()->hideWnd();
    }
    open(held(itemRefStore::Material, 600, 7002, 10), DealItemFrame::kComposeMaterial);
    // The text counts pieces used, not composes: 3 composes of 3 take 9 of the 10 held, and one is
    // left over.
    EXPECT_EQ(priceText(), "x9");
    EXPECT_EQ(control("DealItemFrame/num_title")->title(), "合成数量") << "the verb once";
    ASSERT_TRUE(tap("DealItemFrame/sure_btn"));
    // The page receives the number of composes, 3, and not the 9 pieces shown.
    EXPECT_EQ(page_.answers, std::vector<int>{3});
}

TEST_F(DealItemFrameTest, TheReturnButtonCallsNothingBack) {
    open(held(itemRefStore::Material, 700, 7002, 10), DealItemFrame::kComposeMaterial);
    EXPECT_TRUE(dialog()->getRootFrame()->isModal());
    ASSERT_TRUE(tap("DealItemFrame/return"));
    // 100 ms into the slide the window must still be there; the four frames below bring it to 300
    // ms, past the end.
    frames(2, 50);
    EXPECT_TRUE(dialog()->isVisible()) << "it slides out over 200 ms";
    frames(4, 50);
    EXPECT_FALSE(dialog()->isVisible());
    // The modal state has to end with the window, or it would go on blocking input to the windows
    // below.
    EXPECT_FALSE(dialog()->getRootFrame()->isModal());
    EXPECT_TRUE(page_.answers.empty());
}

TEST_F(DealItemFrameTest, MalformedTradeAnswersChangeNothing) {
    // A valid answer comes first, so that there is a stored state the malformed one could damage.
    counts({{7002, 1}}, {});
    const Value before = ItemSystem::getInstance()->getTradeLimit();
    expectErrorLine("G2C_ITEM_TRADE_LIMIT sold[2]");
    // Entry 7002 appears twice. The error names the second by its position counted from 1, and the
    // whole answer is dropped, including the first count of 3.
    counts({{7002, 3}, {7002, 4}}, {});
    EXPECT_EQ(ItemSystem::getInstance()->getTradeLimit(), before);
    expectErrorLine("G2C_ITEM_TRADE_LIST first_type 5");
    deliverAnswer<G2C_ITEM_TRADE_LIST>(opCodes::G2C_ITEM_TRADE_LIST, [](G2C_ITEM_TRADE_LIST& m) { m.first_type = 5; });
    expectErrorLine("G2C_ITEM_TRADE_LIST list[2] entry 7002");
    deliverAnswer<G2C_ITEM_TRADE_LIST>(opCodes::G2C_ITEM_TRADE_LIST, [](G2C_ITEM_TRADE_LIST& m) {
        m.first_type = 3;
        // A stock count of -1 is refused, though -1 is accepted as a maximum. The valid first
        // entry isn't kept either, so the deal list stays nil.
        m.list = {entryOf(7001, 1, 1, 1, 1), entryOf(7002, 1, 1, -1, 1)};
    });
    EXPECT_TRUE(ItemSystem::getInstance()->GetDealList().first.isNil());
    expectErrorLine("opEquipBuyRatio has no row for the quality 99");
    // An unknown quality falls back to a ratio of 1, which leaves a price unchanged.
    EXPECT_DOUBLE_EQ(trade::equipBuyRatio(99), 1.0);
}

}  // namespace rpg::test
