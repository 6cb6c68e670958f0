#include <gtest/gtest.h>

#include "core/Format.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/UiTest.h"
#include "game/logic/DataTables.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/TradeMessages.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/TradeData.h"
#include "game/ui/Deal/DealItemFrame.h"
#include "game/ui/Deal/GoodBuy/BuyPage.h"
#include "game/ui/Deal/GoodBuyFrame.h"
#include "game/ui/MainMenu/MainTopFrame.h"
#include "support/WindowTest.h"

namespace rpg::test {

namespace {
TradeEntryField entryOf(int32_t entry, int32_t buyAmount, int32_t buyCount, int32_t buyMax) {
    return {entry, {2, buyAmount}, {1, 10}, buyCount, buyMax, 0, -1};
}
}  // namespace

class GoodBuyFrameTest : public WindowTest {
protected:
    GoodBuyFrame* buy() { return window<GoodBuyFrame>("GoodBuyFrame"); }
    DealItemFrame* dialog() { return window<DealItemFrame>("DealItemFrame"); }
    void list(int32_t type, std::vector<TradeEntryField> entries) {
        deliverAnswer<G2C_ITEM_TRADE_LIST>(opCodes::G2C_ITEM_TRADE_LIST, [&](G2C_ITEM_TRADE_LIST& m) {
            m.first_type = type;
            m.list = entries;
        });
    }
    void counts(std::vector<TradeCountField> bought) {
        deliverAnswer<G2C_ITEM_TRADE_LIMIT>(opCodes::G2C_ITEM_TRADE_LIMIT,
                                            [&](G2C_ITEM_TRADE_LIMIT& m) { m.bought = bought; });
    }
    std::vector<int64_t> entries(BuyPage* page) {
        std::vector<int64_t> out;
        for (const ItemPtr& item : page->list) out.push_back(item->getEntryId());
        return out;
    }
    std::string text(const std::string& name) { return control("GoodBuyFrame/" + name)->title(); }
    bool shown(const std::string& name) {
        ui::Control* c = control("GoodBuyFrame/" + name);
        return c && c->isVisible();
    }
    int listsAsked(int type) {
        int n = 0;
        for (const SentRequest& r : sent())
            if (r.id == opCodes::C2G_ITEM_TRADE_LIST && r.fields.get("first_type").toInteger() == type) ++n;
        return n;
    }
    void open() {
        buy()->loadWnd();
        buy()->showWnd();
    }
};

TEST_F(GoodBuyFrameTest, EachPageListsOrdersAndDrawsItsOwnEntries) {
    struct Case {
        int tab, type;
        std::vector<TradeEntryField> list;
        std::vector<int64_t> rows;
        // Row 1's look: the icon's image and the name written on it, the row's name, the caption
        // under the icon ("-" hidden).
        const char *icon, *onIcon, *name, *caption;
    };
    const Case cases[] = {
        // Hero souls: every entry, highest subtype first, then lowest entry.
        {1, 4, {entryOf(7201, 5, 1, 1), entryOf(30002, 5, 1, 1), entryOf(30001, 5, 1, 1), entryOf(7202, 5, 1, 1)},
         {30002, 30001, 7202, 7201}, "item_30002", "", "Green Soul Card", "-"},
        // Materials: no stock size 0, highest subtype first; the name on a grey tile.
        {2, 3, {entryOf(7001, 5, 1, 1), entryOf(7004, 5, 1, 1), entryOf(7301, 5, 0, 0), entryOf(7002, 5, 1, -1)},
         {7004, 7002, 7001}, "", "Silver Ore", "Silver Ore", "-"},
        // Props: a buy price above 0, in the list's order; a material's name as the caption.
        {3, 6, {entryOf(7004, 5, 1, 1), entryOf(6002, 5, 1, 1), entryOf(6003, 0, 1, 1), entryOf(6001, 5, 1, 1)},
         {7004, 6002, 6001}, "item_7004", "", "Silver Ore", "Silver Ore"},
        // Pet materials: the common sub-tab the tab opens on; the name on the quality frame.
        {4, 2, {entryOf(40001, 5, 1, 1), entryOf(40000, 5, 1, 1)}, {40001, 40000}, "", "Special Gift", "Special Gift",
         "-"},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        buy()->openTab(c.tab);
        EXPECT_EQ(lastSent(opCodes::C2G_ITEM_TRADE_LIST).get("first_type").toInteger(), c.type);
        list(c.type, c.list);
        EXPECT_EQ(entries(buy()->page(c.tab)), c.rows);
        auto part = [&](const char* name) { return buy()->page(c.tab)->area()->findDescendant(name); };
        EXPECT_EQ(part("item_image1")->image(), c.icon);
        EXPECT_EQ(part("item_image1")->title(), c.onIcon);
        EXPECT_EQ(part("item_name_1")->title(), c.name);
        EXPECT_EQ(part("item_caption_1")->isVisible() ? part("item_caption_1")->title() : "-", c.caption);
    }
    // Back on tab 1, its refill writes its own rows, not the same-named rows of the pages made since.
    buy()->openTab(1);
    list(4, {entryOf(30001, 5, 2, 10)});
    EXPECT_EQ(text("buy_number_1"), Localize_cns("ITEM_SELL_NUMBER") + ":2/10");
    EXPECT_EQ(buy()->page(3)->area()->findDescendant("buy_number_1")->title(), Localize_cns("ITEM_SELL_NUMBER") + ":1/1");
}

TEST_F(GoodBuyFrameTest, RowsRevealEvery50msAndALaterListRefillsInPlace) {
    open();
    BuyPage* page = buy()->page(1);
    list(4, {entryOf(30001, 5, 3, 10), entryOf(30002, 5, 0, 10), entryOf(30003, 5, 7, -1)});
    // Row k shows (k - 1) x 50 ms after the list.
    EXPECT_TRUE(shown("item_row_1"));
    EXPECT_FALSE(shown("item_row_2"));
    frames(1, 50);
    EXPECT_TRUE(shown("item_row_2"));
    EXPECT_FALSE(shown("item_row_3"));
    frames(1, 50);
    EXPECT_TRUE(shown("item_row_3"));
    frames(2, 50);
    EXPECT_EQ(timersOf(page), 0);
    // Stock counters: "N/N" for unlimited, 0/10 for sold out.
    EXPECT_EQ(text("buy_number_2"), Localize_cns("ITEM_SELL_NUMBER") + ":0/10");
    EXPECT_EQ(text("buy_number_1"), Localize_cns("ITEM_SELL_NUMBER") + ":N/N");
    // A second list of the page's type refills in place, at once; another type's list changes nothing.
    list(4, {entryOf(30001, 5, 2, 10)});
    EXPECT_EQ(page->rowsMade(), 3);
    EXPECT_TRUE(shown("item_row_1"));
    EXPECT_FALSE(shown("item_row_2"));
    list(3, {entryOf(7002, 5, 2, 10), entryOf(7001, 5, 2, 10)});
    EXPECT_EQ(entries(page), std::vector<int64_t>{30001});
    EXPECT_EQ(text("buy_number_1"), Localize_cns("ITEM_SELL_NUMBER") + ":2/10");
    // The next showing hides the rows until its own list comes, which reveals them from row 1 again.
    buy()->hideWnd();
    buy()->showWnd();
    EXPECT_FALSE(shown("item_row_1"));
    list(4, {entryOf(30001, 5, 2, 10), entryOf(30002, 5, 2, 10)});
    EXPECT_TRUE(shown("item_row_1"));
    EXPECT_FALSE(shown("item_row_2"));
}

TEST_F(GoodBuyFrameTest, TopUpAndReturnTakeATapOverAFullListAndReturnClosesTheWindow) {
    open();
    std::vector<TradeEntryField> many;
    for (int64_t entry : {30001, 30002, 30005, 7201, 7202}) many.push_back(entryOf(entry, 5, 3, 10));
    list(4, many);
    frames(10, 50);
    EXPECT_EQ(ui::testing::tapProblem(control("GoodBuyFrame/chongzhi_btn")), "")
        << "the list must not cover its window's top-up button";
    auto through = ui::testing::tapThrough(control("GoodBuyFrame/return"));
    EXPECT_EQ(through.reached, "GoodBuyFrame/return") << "the list must not cover its window's return button";
    frames(20, 50);
    EXPECT_FALSE(buy()->isVisible());
}

TEST_F(GoodBuyFrameTest, ALongListMakesTheRowsNearItsViewAndFillsAFarRowWhenReached) {
    open();
    BuyPage* page = buy()->page(1);
    // Forty souls of one subtype, listed by entry: row i has i in stock.
    Value items = GetDataTable("ItemConfig");
    for (int i = 1; i <= 40; ++i) items.set(31000 + i, items.get(30001));
    auto stocked = [](int last) {
        std::vector<TradeEntryField> many;
        for (int i = 40; i >= 1; --i) many.push_back(entryOf(31000 + i, 5, i == 40 ? last : i, 100));
        return many;
    };
    list(4, stocked(40));
    EXPECT_LT(page->rowsMade(), 40);
    frames(41, 50);
    page->scroll()->scrollTo(0, page->scroll()->contentSize().h);
    EXPECT_FLOAT_EQ(page->scroll()->contentSize().h, 40 * BuyPage::kRowH);
    EXPECT_TRUE(shown("item_row_40"));
    EXPECT_EQ(text("buy_number_40"), Localize_cns("ITEM_SELL_NUMBER") + ":40/100");
    EXPECT_LT(page->rowsMade(), 40) << "the rows far above the view are let go";
    // A later list refills the far row in place, and its buy button buys that row.
    list(4, stocked(7));
    EXPECT_EQ(text("buy_number_40"), Localize_cns("ITEM_SELL_NUMBER") + ":7/100");
    ASSERT_TRUE(tap("GoodBuyFrame/item_buy_40"));
    ASSERT_TRUE(dialog()->isVisible());
    EXPECT_EQ(trade::entryOf(*Item::from(dialog()->item)).get("buy_count").toInteger(), 7);
}

TEST_F(GoodBuyFrameTest, LeftTodayShowsAndRefusesSpentAllowances) {
    struct Case {
        const char* name;
        std::vector<TradeCountField> bought;
        bool countsArrive;
        TradeEntryField entry;
        const char* left;   // the label, "" hidden
        const char* tip;    // the refusal, "" none: the dialog opens
    };
    // 30001: limit 10 on the hero-soul page; 7002: limit 5 of the materials' type; 30002: none.
    const Case cases[] = {
        {"counts not arrived: the full limit", {}, false, entryOf(30001, 5, 9, 10), "10", ""},
        {"5 of 10 bought", {{30001, 5}}, true, entryOf(30001, 5, 9, 10), "5", ""},
        {"10 of 10 bought: 0", {{30001, 10}}, true, entryOf(30001, 5, 9, 10), "0", "ITEM_BUY_ALL_YOURSELF"},
        {"a count above the limit: negative", {{30001, 12}}, true, entryOf(30001, 5, 9, 10), "-2", "ITEM_BUY_ALL_YOURSELF"},
        {"sold out", {}, true, entryOf(30002, 5, 0, 10), "", "ITEM_BUY_ALL"},
        {"another type's limit: applied by the tap, not shown", {{7002, 5}}, true, entryOf(7002, 5, 9, 10), "",
         "ITEM_BUY_ALL_YOURSELF"},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemSystem::getInstance()->setTradeLimit(Value());
        if (c.countsArrive) counts(c.bought);
        list(4, {c.entry});
        frames(5, 50);
        const bool labelled = *c.left != 0;
        EXPECT_EQ(shown("solo_buy_num_1"), labelled);
        if (labelled) {
            EXPECT_EQ(text("solo_buy_num_1"), format(Localize_cns("JINTIANGOUMAI"), std::stoi(c.left)));
        }
        clearSent();
        const size_t tips = tagTexts().size();
        ASSERT_TRUE(tap("GoodBuyFrame/item_buy_1"));
        if (*c.tip) {
            EXPECT_EQ(tagTexts().front(), Localize_cns(c.tip));
            EXPECT_FALSE(dialog()->isVisible());
        } else {
            EXPECT_EQ(tagTexts().size(), tips);
            EXPECT_TRUE(dialog()->isVisible());
            EXPECT_EQ(dialog()->windowType, DealItemFrame::kBuy);
            dialog()->hideWnd();
        }
    }
}

// A pet-material row has no buy button: the row itself opens the dialog, for its own item.
TEST_F(GoodBuyFrameTest, APetMaterialRowOpensTheBuyDialogForItsItem) {
    open();
    buy()->openTab(4);
    list(2, {entryOf(40001, 5, 1, 1), entryOf(40000, 5, 1, 1)});
    frames(5, 50);
    ui::Control* row = buy()->page(4)->area()->findDescendant("item_row_2");
    ASSERT_NE(row, nullptr);
    const auto r = ui::testing::tap(row);
    ASSERT_TRUE(r.ok) << r.reason;
    ASSERT_TRUE(dialog()->isVisible());
    EXPECT_EQ(dialog()->windowType, DealItemFrame::kBuy);
    EXPECT_EQ(Item::from(dialog()->item)->getEntryId(), 40000);
}

TEST_F(GoodBuyFrameTest, ShowingStartsOnTab1AndLiftsTheResourceBar) {
    open();
    buy()->openTab(3);
    buy()->hideWnd();
    clearSent();
    buy()->showWnd();
    EXPECT_EQ(buy()->choice, 1);
    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_TRADE_LIST), 1);
    EXPECT_EQ(listsAsked(4), 1);
    EXPECT_FALSE(buy()->page(3)->area()->isVisible()) << "every page hidden, then tab 1's shown";
    EXPECT_TRUE(buy()->page(1)->area()->isVisible());
    // The chosen tab's title font, the others'; the second menu only with tab 4 opened by its button.
    for (int n = 1; n <= GoodBuyFrame::kTabs; ++n)
        EXPECT_EQ(control("GoodBuyFrame/menu" + std::to_string(n))->font(),
                  n == 1 ? "ht_24_cc_stroke_saddlebrown_Y10" : "ht_24_cc_stroke_ublack_Y10");
    EXPECT_FALSE(shown("second_menu"));
    buy()->openTab(4);
    EXPECT_TRUE(shown("second_menu"));
    EXPECT_EQ(control("GoodBuyFrame/sceond1")->font(), "ht_20_cc_stroke_saddlebrown");
    EXPECT_EQ(control("GoodBuyFrame/sceond4")->font(), "ht_20_cc_stroke_ublack");
    buy()->openTab(2);
    EXPECT_FALSE(shown("second_menu"));
    EXPECT_EQ(control("GoodBuyFrame/menu4")->font(), "ht_24_cc_stroke_ublack_Y10");
    auto* top = window<MainTopFrame>("MainTopFrame");
    EXPECT_EQ(top->getRootFrame()->layer(), ui::Layer::Top);
    buy()->hideWnd();
    EXPECT_EQ(top->getRootFrame()->layer(), ui::Layer::Bottom);
}

TEST_F(GoodBuyFrameTest, AShortcutOpensTheItemsDialogOnItsPagesList) {
    struct Case {
        const char* name;
        int entry;
        int tab;          // 0: the window closes at once
        int type;         // the page's deal type
    };
    const Case cases[] = {
        {"a hero soul: tab 1, on the first reply", 30001, 1, 4},
        {"a material: tab 2", 7002, 2, 3},
        {"a pet material: the hidden tab 4", 40000, 4, 2},
        {"a prop: tab 3", 6001, 3, 6},
        {"an active item: closes", 6201, 0, 0},
        {"no template: closes", 99999, 0, 0},
        {"player equipment: closes", 5001, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        clearSent();
        buy()->shortcut(c.entry);
        if (c.tab == 0) {
            EXPECT_FALSE(buy()->isVisible());
            EXPECT_EQ(sentCount(opCodes::C2G_ITEM_TRADE_LIST), 0);
            continue;
        }
        EXPECT_EQ(buy()->choice, c.tab);
        EXPECT_EQ(listsAsked(c.type), 1);
        EXPECT_EQ(shown("menu4"), false);
        EXPECT_EQ(shown("second_menu"), false);
        // Tab 1's reply comes first: it closes the window; the page's own list opens the dialog.
        list(4, {entryOf(30001, 5, 3, 10)});
        EXPECT_FALSE(buy()->isVisible());
        if (c.type != 4) {
            EXPECT_FALSE(dialog()->isVisible());
            list(c.type, {entryOf(c.entry, 5, 0, 10)});
        }
        ASSERT_TRUE(dialog()->isVisible());
        EXPECT_EQ(Item::from(dialog()->item)->getEntryId(), c.entry);
        dialog()->hideWnd();
    }
}

}  // namespace rpg::test
