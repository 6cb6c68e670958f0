#include <gtest/gtest.h>

#include <map>

#include "core/Format.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TipServices.h"
#include "game/logic/kit/UIEmptyMascot.h"
#include "game/logic/messages/TradeMessages.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/TradeData.h"
#include "game/ui/Deal/DealItemFrame.h"
#include "game/ui/Deal/GoodSell/SellPage.h"
#include "game/ui/Deal/GoodSellFrame.h"
#include "game/ui/MainMenu/MainTopFrame.h"
#include "support/WindowTest.h"

namespace rpg::test {

namespace {
// An entry the post buys at `amount` coins, with its counter.
TradeEntryField bought(int32_t entry, int32_t amount = 100, int32_t sellCount = 0, int32_t sellMax = -1) {
    return {entry, {1, 0}, {1, amount}, 0, 0, sellCount, sellMax};
}
}  // namespace

class GoodSellFrameTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        for (int store : {itemRefStore::JinPin, itemRefStore::Material, itemRefStore::YingHun, itemRefStore::DaoJu,
                          itemRefStore::SuCai})
            ItemSystem::getInstance()->getStore(store)->clear();
    }
    GoodSellFrame* sell() { return window<GoodSellFrame>("GoodSellFrame"); }
    DealItemFrame* dialog() { return window<DealItemFrame>("DealItemFrame"); }
    void open() {
        sell()->loadWnd();
        sell()->showWnd();
    }
    // A stack of the hero's store; `fields` adds its own fields (equip_quality, statue, store ...).
    Item* hold(int store, int id, int entry, int count, Value fields = Value::table()) {
        fields.set("id", id);
        fields.set("entry", entry);
        fields.set("count", count);
        if (fields.get("store").isNil()) fields.set("store", store);
        auto item = std::make_shared<Item>(fields, true);
        ItemSystem::getInstance()->getStore(store)->put(item);
        return item.get();
    }
    void list(int32_t type, std::vector<TradeEntryField> entries) {
        deliverAnswer<G2C_ITEM_TRADE_LIST>(opCodes::G2C_ITEM_TRADE_LIST, [&](G2C_ITEM_TRADE_LIST& m) {
            m.first_type = type;
            m.list = entries;
        });
        frames(20, 50);
    }
    void soldToday(std::vector<TradeCountField> sold) {
        deliverAnswer<G2C_ITEM_TRADE_LIMIT>(opCodes::G2C_ITEM_TRADE_LIMIT,
                                            [&](G2C_ITEM_TRADE_LIMIT& m) { m.sold = sold; });
    }
    // An `itemTrade` row for the entry (the material and hero-soul pages list only such entries).
    void tradeRow(int entry, int type, int limitBuy = 0) {
        Value rows = GetDataTable("itemTrade");
        rows.set(1000 + entry, Value::record({{"id", 1000 + entry},
                                              {"item", entry},
                                              {"type", type},
                                              {"limitSell", 0},
                                              {"limitBuy", limitBuy},
                                              {"buyCount", 1}}));
    }
    SellPage* page(int n) { return sell()->page(n); }
    void press(const std::string& name) {
        const auto r = tap("GoodSellFrame/" + name);
        ASSERT_TRUE(r.ok) << name << ": " << r.reason;
        frames(5, 50);
    }
    ui::Control* part(int n, const std::string& name) { return page(n)->area()->findDescendant(name); }
    bool shown(int n, const std::string& name) {
        ui::Control* c = part(n, name);
        return c && c->isVisible();
    }
    bool shownHere(const std::string& name) {
        ui::Control* c = control("GoodSellFrame/" + name);
        return c && c->isVisible();
    }
    // The rows of a page as "entry", "entry b" for a bound stack and "entry p" for a preview.
    std::vector<std::string> rows(int n) {
        std::vector<std::string> out;
        for (const ItemPtr& item : page(n)->list) {
            std::string s = std::to_string(item->getEntryId());
            if (item->getProperty("count").isNil()) s += " p";
            else if (item->getProperty("statue").toInteger() != 0) s += " b";
            out.push_back(s);
        }
        return out;
    }
    // A control of a page's rows (the pages' rows have the same names).
    void pressRow(int n, const std::string& name) { press("sell_page_" + std::to_string(page(n)->dela_type) + "/" + name); }
    void tapCheck(int n, int row) { pressRow(n, "sell_check_" + std::to_string(row)); }
    std::string total() { return control("GoodSellFrame/money_total")->title(); }
    bool boxTicked(int n) { return checked("quality_box" + std::to_string(n)); }
    bool checked(const std::string& name) {
        auto* box = dynamic_cast<ui::CheckBox*>(control("GoodSellFrame/" + name));
        return box && box->isChecked();
    }
};

// ---- the equipment page

// The sell window shows no title of its template, and its money panel fits each tab.
TEST_F(GoodSellFrameTest, NoTemplateTitleAndAMoneyPanelForEachTab) {
    open();
    ui::Control* title = window("GoodSellFrame")->mElemList["title"];
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->isVisible());
    // The money panel's background: its full height on the equipment tab, the compact one covering
    // only the panel's lower part on the others.
    ui::Control* back = sell()->mElemList["money_bg"];
    ASSERT_NE(back, nullptr);
    struct Case {
        int tab;
        float y, h;
    } cases[] = {{2, 170, 150}, {1, 0, 320}, {4, 170, 150}};
    for (const Case& c : cases) {
        sell()->openTab(c.tab);
        EXPECT_FLOAT_EQ(back->y(), c.y) << "tab " << c.tab;
        EXPECT_FLOAT_EQ(back->height(), c.h) << "tab " << c.tab;
    }
}

TEST_F(GoodSellFrameTest, TheEquipmentPageListsByQualityThenUseLevelAtRatioPrices) {
    hold(itemRefStore::JinPin, 1, 40092, 1, Value::record({{"equip_quality", 103}}));  // use level 40
    hold(itemRefStore::JinPin, 2, 40091, 1, Value::record({{"equip_quality", 101}}));  // 10
    hold(itemRefStore::JinPin, 3, 40094, 2, Value::record({{"equip_quality", 103}}));  // 20
    hold(itemRefStore::JinPin, 4, 40090, 1, Value::record({{"equip_quality", 102}}));  // no sell amount
    open();
    list(7, {bought(40092, 100, 3, 10), bought(40091, 100), bought(40094, 100), bought(40090, 0), bought(6001)});
    EXPECT_EQ(rows(1), (std::vector<std::string>{"40094", "40092", "40091"}));
    struct Case {
        int row;
        const char *price, *counter;
    };
    for (const Case& c : {Case{1, "300", "N/N"}, Case{2, "300", "3/10"}, Case{3, "150", "N/N"}}) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(part(1, "sell_price_" + std::to_string(c.row))->title(), c.price);
        EXPECT_EQ(part(1, "sell_counter_" + std::to_string(c.row))->title(),
                  Localize_cns("ITEM_BUY_NUMBER") + ":" + c.counter);
    }
    EXPECT_EQ(part(1, "sell_count_1")->title(), "x2");
    EXPECT_EQ(part(1, "sell_icon_1")->image(), "item_40094");
    // A quality without a ratio row is priced as White, with an error line.
    hold(itemRefStore::JinPin, 5, 40090, 1, Value::record({{"equip_quality", 107}}));
    expectErrorLine("opEquipBuyRatio has no row for the quality 107");
    list(7, {bought(40090, 100)});
    EXPECT_EQ(part(1, "sell_price_1")->title(), "100");
}

TEST_F(GoodSellFrameTest, QualityBoxesAndHandMarksChooseTheEquipmentRows) {
    hold(itemRefStore::JinPin, 1, 40091, 1, Value::record({{"equip_quality", 101}}));
    hold(itemRefStore::JinPin, 2, 40091, 1, Value::record({{"equip_quality", 101}}));
    hold(itemRefStore::JinPin, 3, 40090, 1, Value::record({{"equip_quality", 102}}));
    hold(itemRefStore::JinPin, 4, 40092, 1, Value::record({{"equip_quality", 104}, {"store", 4}}));  // worn
    hold(itemRefStore::JinPin, 5, 40094, 1, Value::record({{"equip_quality", 100}}));
    open();
    list(7, {bought(40090), bought(40091), bought(40092), bought(40094)});
    // Rows: 1 the worn legend piece, 2 blue, 3 and 4 green, 5 grey.
    ASSERT_EQ(rows(1), (std::vector<std::string>{"40092", "40090", "40091", "40091", "40094"}));
    press("batch_btn");
    EXPECT_FALSE(shown(1, "sell_check_1")) << "a piece worn by a pet keeps its sell button";
    EXPECT_TRUE(shown(1, "sell_btn_1"));
    EXPECT_TRUE(shown(1, "sell_check_2"));
    EXPECT_FALSE(shown(1, "sell_btn_2"));
    EXPECT_FALSE(shownHere("chooseall_btn"));
    auto chosenRows = [&] {
        std::vector<int> out;
        for (const auto& [i, item] : sell()->chosen) out.push_back(i);
        return out;
    };
    // Marking both green rows by hand ticks the green box; ticking blue then adds the blue row.
    tapCheck(1, 3);
    EXPECT_FALSE(boxTicked(2));
    tapCheck(1, 4);
    EXPECT_TRUE(boxTicked(2));
    press("quality_box3");
    EXPECT_EQ(chosenRows(), (std::vector<int>{2, 3, 4}));
    EXPECT_TRUE(shown(1, "sell_mark_2"));
    // Unmarking a green row by hand unticks green; ticking blue again keeps only the ticked qualities.
    tapCheck(1, 4);
    EXPECT_FALSE(boxTicked(2));
    press("quality_box3");
    press("quality_box3");
    EXPECT_EQ(chosenRows(), (std::vector<int>{2}));
    // The grey, green and gold boxes make four: "all" ticks and every row is chosen, the worn legend
    // piece too; the total is every row's price.
    for (int box : {1, 2, 4}) press("quality_box" + std::to_string(box));
    EXPECT_TRUE(boxTicked(5));
    EXPECT_EQ(chosenRows(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(shown(1, "sell_mark_1")) << "a row without a check box shows its mark";
    EXPECT_EQ(total(), "+" + std::to_string(500 + 200 + 150 + 150 + 100));
    EXPECT_TRUE(shownHere("sure_btn"));
    // Unticking "all" unticks the four and chooses nothing.
    press("quality_box5");
    for (int box = 1; box <= 5; ++box) EXPECT_FALSE(boxTicked(box)) << box;
    EXPECT_TRUE(sell()->chosen.empty());
    EXPECT_TRUE(shownHere("cancel_btn"));
    // With no gold row, hand marks never tick "all"; with one, marking every row of the four does.
    for (int row : {2, 3, 4, 5}) tapCheck(1, row);
    EXPECT_TRUE(boxTicked(1) && boxTicked(2) && boxTicked(3));
    EXPECT_FALSE(boxTicked(4));
    EXPECT_FALSE(boxTicked(5));
    hold(itemRefStore::JinPin, 6, 40094, 1, Value::record({{"equip_quality", 103}}));
    sell()->openTab(1);
    list(7, {bought(40090), bought(40091), bought(40092), bought(40094)});
    press("batch_btn");
    for (int box = 1; box <= 5; ++box) EXPECT_FALSE(boxTicked(box)) << "a new batch sale unticks box " << box;
    for (int row = 2; row <= 6; ++row) {
        // The last row is reached by scrolling the list.
        if (row == 6) page(1)->scroll()->scrollTo(0, page(1)->scroll()->contentSize().h);
        tapCheck(1, row);
    }
    EXPECT_TRUE(boxTicked(4));
    EXPECT_TRUE(boxTicked(5));
}

TEST_F(GoodSellFrameTest, TheEquipmentRowsShrinkAndGrowAndAShortcutToASoldPieceOpensNothing) {
    for (int i = 1; i <= 5; ++i) hold(itemRefStore::JinPin, i, 40091, 1, Value::record({{"equip_quality", 101}}));
    open();
    list(7, {bought(40091)});
    EXPECT_TRUE(shown(1, "sell_row_5"));
    for (int i = 4; i <= 5; ++i) ItemSystem::getInstance()->getStore(itemRefStore::JinPin)->remove(i);
    list(7, {bought(40091)});
    EXPECT_TRUE(shown(1, "sell_row_3"));
    EXPECT_FALSE(shown(1, "sell_row_4"));
    EXPECT_FALSE(shown(1, "sell_row_5"));
    for (int i = 4; i <= 5; ++i) hold(itemRefStore::JinPin, i, 40091, 1, Value::record({{"equip_quality", 101}}));
    list(7, {bought(40091)});
    EXPECT_TRUE(shown(1, "sell_row_5"));
    // The piece 5 is sold before the list comes: no dialog, no tip.
    sell()->ShortCut(40091, 5);
    ItemSystem::getInstance()->getStore(itemRefStore::JinPin)->remove(5);
    list(7, {bought(40091)});
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_TRUE(tagTexts().empty());
    // Another tab's list leaves the page as it is.
    list(3, {bought(7002)});
    EXPECT_EQ(page(1)->list.size(), 4u);
}

// ---- the category pages

TEST_F(GoodSellFrameTest, EachCategoryPageListsStacksThenPreviewsInItsOrder) {
    for (int entry : {7001, 7002, 7004, 7301, 30001, 30002, 7201, 7202}) tradeRow(entry, entry >= 30000 || entry > 7200 ? 4 : 3);
    hold(itemRefStore::Material, 1, 7004, 2, Value::record({{"statue", 1}}));
    hold(itemRefStore::Material, 2, 7004, 3);
    hold(itemRefStore::Material, 3, 7002, 5);
    hold(itemRefStore::Material, 4, 7003, 5);  // the post does not buy it
    hold(itemRefStore::YingHun, 11, 7201, 2);
    hold(itemRefStore::YingHun, 12, 30001, 4);
    hold(itemRefStore::DaoJu, 21, 6002, 1);
    hold(itemRefStore::DaoJu, 22, 6001, 1);
    hold(itemRefStore::SuCai, 31, 40093, 1);
    hold(itemRefStore::SuCai, 32, 7101, 1);
    struct Case {
        int tab, type;
        std::vector<TradeEntryField> list;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        // Materials: sub-type highest first, unbound first; previews from the lowest sub-type.
        {2, 3, {bought(7004), bought(7301), bought(7002), bought(7001)}, {"7004", "7004 b", "7002", "7301 p", "7001 p"}},
        // Hero souls: previews in the list's order.
        {3, 4, {bought(30002), bought(7202), bought(30001), bought(7201)}, {"30001", "7201", "30002 p", "7202 p"}},
        // Props: stacks and previews by entry; no itemTrade row needed.
        {4, 6, {bought(40038), bought(6001), bought(6003), bought(6002)}, {"6001", "6002", "6003 p", "40038 p"}},
        // Pet materials: the common sub-type the tab opens on, no previews.
        {5, 2, {bought(7101), bought(40093), bought(40000)}, {"7101"}},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        sell()->openTab(c.tab);
        EXPECT_EQ(lastSent(opCodes::C2G_ITEM_TRADE_LIST).get("first_type").toInteger(), c.type);
        list(c.type, c.list);
        EXPECT_EQ(rows(c.tab), c.rows);
        EXPECT_EQ(part(c.tab, "sell_count_" + std::to_string(c.rows.size()))->title(),
                  c.rows.back().ends_with(" p") ? "x0" : "x1");
    }
    // The pet-material filter: every sub-type, then blue alone.
    auto* pets = dynamic_cast<SucaiSellWnd*>(page(5));
    pets->SetType(0);
    EXPECT_EQ(rows(5), (std::vector<std::string>{"40093", "7101"}));
    pets->SetType(3);
    EXPECT_EQ(rows(5), (std::vector<std::string>{"40093"}));
}

TEST_F(GoodSellFrameTest, RefusalsBeforeTheDialogFollowEachPagesRules) {
    // Of each list: the post full (100/100), 5 of a limit of 5 sold today, a preview. A refusal is a
    // tip ("-": the dialog opens; "off": the control does not take the tap).
    tradeRow(7002, 3), tradeRow(7004, 3, 5), tradeRow(7001, 3);
    tradeRow(30001, 4), tradeRow(7201, 4, 5), tradeRow(30002, 4);
    hold(itemRefStore::Material, 1, 7002, 4);
    hold(itemRefStore::Material, 2, 7004, 4);
    hold(itemRefStore::YingHun, 11, 30001, 4);
    hold(itemRefStore::YingHun, 12, 7201, 4);
    hold(itemRefStore::DaoJu, 21, 6001, 4);
    hold(itemRefStore::DaoJu, 22, 6002, 4);
    soldToday({{7004, 5}, {7201, 5}});
    struct Case {
        int tab, type;
        int entries[3];
        const char* tips[3];
        // The entry whose row takes a mark in batch mode (0: none).
        int markable;
    };
    const Case cases[] = {
        {2, 3, {7002, 7004, 7001}, {"ITEM_SELL_ENOUGH", "ITEM_SELL_ENOUGH_YOURSELF", "HAVE_NONE_ITEM"}, 0},
        {3, 4, {30001, 7201, 30002}, {"ITEM_SELL_ENOUGH", "ITEM_SELL_ENOUGH_YOURSELF", "off"}, 0},
        {4, 6, {6001, 6002, 6003}, {"-", "-", "off"}, 6002},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        sell()->openTab(c.tab);
        list(c.type, {bought(c.entries[0], 5, 100, 100), bought(c.entries[1]), bought(c.entries[2])});
        auto rowOf = [&](int entry) {
            const auto& rows = page(c.tab)->list;
            for (size_t i = 0; i < rows.size(); ++i)
                if (rows[i]->getEntryId() == entry) return std::to_string(i + 1);
            return std::string("?");
        };
        const std::string target = c.tab == 4 ? "sell_row_" : "sell_btn_";
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(c.entries[k]);
            const std::string key = c.tips[k];
            const std::string row = rowOf(c.entries[k]);
            if (key == "off") {
                EXPECT_FALSE(part(c.tab, target + row)->isEnabled());
                continue;
            }
            pressRow(c.tab, target + row);
            if (key == "-") {
                EXPECT_TRUE(dialog()->isVisible());
                dialog()->hideWnd();
            } else {
                ASSERT_FALSE(tagTexts().empty());
                EXPECT_EQ(tagTexts().front(), Localize_cns(key));
                EXPECT_FALSE(dialog()->isVisible());
            }
        }
        // The left-today line shows 0 where the limit is spent; in batch mode only a held row that
        // is not full and has some of its limit left takes a mark (the props page tests no limit).
        if (c.tab != 4) {
            EXPECT_EQ(part(c.tab, "sell_left_" + rowOf(c.entries[1]))->title(), format(Localize_cns("JINTIANHUISHOU"), 0));
        }
        press("batch_btn");
        for (int entry : c.entries)
            EXPECT_EQ(shown(c.tab, "sell_check_" + rowOf(entry)), entry == c.markable) << entry;
    }
}

TEST_F(GoodSellFrameTest, BatchTotalsBoundUnitsByRoomAndLeftTodayAndChooseAllToggles) {
    // Price 5, 10 held, 95/100 and 3 left today: 3 units (15); the props page knows no daily limit: 5 (25).
    tradeRow(7002, 3, 3);
    tradeRow(6001, 6, 3);
    tradeRow(7004, 3);
    hold(itemRefStore::Material, 1, 7002, 10);
    hold(itemRefStore::Material, 2, 7004, 2);
    hold(itemRefStore::DaoJu, 21, 6001, 10);
    hold(itemRefStore::DaoJu, 22, 6002, 2);
    soldToday({});
    struct Case {
        int tab, type;
        std::vector<TradeEntryField> list;
        const char *single, *icon;
    };
    const Case cases[] = {{2, 3, {bought(7002, 5, 95, 100), bought(7004, 7)}, "+15", "zhuanShi"},
                          {4, 6, {bought(6001, 5, 95, 100), bought(6002, 7)}, "+25", "jinBi"}};
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        sell()->openTab(c.tab);
        list(c.type, c.list);
        press("batch_btn");
        EXPECT_TRUE(shownHere("chooseall_btn"));
        int row = 1;
        while (page(c.tab)->list[static_cast<size_t>(row - 1)]->getEntryId() != c.list[0].entryId) ++row;
        tapCheck(c.tab, row);
        EXPECT_EQ(total(), c.single);
        EXPECT_EQ(control("GoodSellFrame/money_icon")->image(), c.icon);
        EXPECT_TRUE(shownHere("sure_btn"));
        EXPECT_TRUE(shownHere("chooseall_btn")) << "choose-all stays while the confirm button shows";
        // Choose all chooses every row with a check box; a second tap empties the set.
        press("chooseall_btn");
        EXPECT_EQ(sell()->chosen.size(), 2u);
        press("chooseall_btn");
        EXPECT_TRUE(sell()->chosen.empty());
        EXPECT_EQ(total(), "+0");
        // Every row marked by hand, then choose all: emptied too.
        tapCheck(c.tab, 1);
        tapCheck(c.tab, 2);
        press("chooseall_btn");
        EXPECT_TRUE(sell()->chosen.empty());
        press("cancel_btn");
        frames(10, 50);
        EXPECT_FALSE(shownHere("chooseall_btn"));
        EXPECT_FALSE(sell()->inBatch());
        EXPECT_FALSE(shownHere("money_panel")) << "folded back into the batch button";
    }
}

// A page's rows slide in one every 50 ms when its own list comes after the tab opened; another deal
// type's list is not its own, and the page left behind is hidden with its reveal stopped.
TEST_F(GoodSellFrameTest, ATabsOwnListRevealsItsRowsAndAnotherTypesListLeavesItEmpty) {
    tradeRow(7002, 3);
    hold(itemRefStore::Material, 1, 7002, 4);
    hold(itemRefStore::Material, 2, 7002, 5);
    hold(itemRefStore::JinPin, 3, 40092, 1, Value::record({{"equip_quality", 103}}));
    open();
    sell()->openTab(2);
    EXPECT_FALSE(page(1)->area()->isVisible());
    auto deliverList = [this](int32_t type, std::vector<TradeEntryField> entries) {
        deliverAnswer<G2C_ITEM_TRADE_LIST>(opCodes::G2C_ITEM_TRADE_LIST, [&](G2C_ITEM_TRADE_LIST& m) {
            m.first_type = type;
            m.list = entries;
        });
    };
    deliverList(7, {bought(40092)});
    frames(5, 50);
    EXPECT_FALSE(shown(2, "sell_row_1")) << "the equipment list is not the materials page's";
    deliverList(3, {bought(7002)});
    EXPECT_TRUE(shown(2, "sell_row_1"));
    EXPECT_FALSE(shown(2, "sell_row_2")) << "row 2 slides in 50 ms after row 1";
    frames(1, 50);
    EXPECT_TRUE(shown(2, "sell_row_2"));

    // A page hidden while its rows are still coming stops their timer.
    deliverList(3, {bought(7002)});
    EXPECT_GT(timersOf(page(2)), 0);
    sell()->openTab(1);
    EXPECT_EQ(timersOf(page(2)), 0);
}

TEST_F(GoodSellFrameTest, HeroSoulsRevealAgainAtEveryBagChange) {
    tradeRow(30001, 4), tradeRow(7201, 4);
    hold(itemRefStore::YingHun, 11, 30001, 4);
    hold(itemRefStore::YingHun, 12, 7201, 4);
    open();
    sell()->openTab(3);
    list(4, {bought(30001), bought(7201)});
    EXPECT_TRUE(shown(3, "sell_row_2"));
    deliver(EventDefine::ITEM_UPDATE);
    EXPECT_TRUE(shown(3, "sell_row_1"));
    EXPECT_FALSE(shown(3, "sell_row_2")) << "row 2 slides in 50 ms after row 1";
    frames(1, 50);
    EXPECT_TRUE(shown(3, "sell_row_2"));
    // The materials page refills in place.
    tradeRow(7002, 3);
    hold(itemRefStore::Material, 1, 7002, 4);
    hold(itemRefStore::Material, 2, 7002, 5);
    sell()->openTab(2);
    list(3, {bought(7002)});
    deliver(EventDefine::ITEM_UPDATE);
    EXPECT_TRUE(shown(2, "sell_row_2"));
}

TEST_F(GoodSellFrameTest, APetMaterialSaleGoesInTheSingleFormAndAsksForTheListAgain) {
    hold(itemRefStore::SuCai, 31, 7101, 6);
    open();
    // A sale of another page first leaves its list form in the shared record.
    sendTradeBuy({{99, 4}}, 3);
    sell()->ShortCut(7101, 31);
    EXPECT_EQ(sell()->tab, 5);
    EXPECT_TRUE(checked("menu5"));
    list(2, {bought(7101, 30)});
    ASSERT_TRUE(dialog()->isVisible()) << "found although no filter is set";
    EXPECT_TRUE(page(5)->list.empty());
    const int lists = sentCount(opCodes::C2G_ITEM_TRADE_LIST);
    dialog()->onConfirm(2);
    const Value sale = lastSent(opCodes::C2G_ITEM_TRADE_BUY);
    EXPECT_EQ(sale.get("item_entryId").toInteger(), 31);
    EXPECT_EQ(sale.get("count").toInteger(), 2);
    EXPECT_EQ(sale.get("sellList").len(), 0u) << "no pair of the earlier sale goes out again";
    EXPECT_EQ(sale.get("itemType").toInteger(), 0);
    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_TRADE_LIST), lists + 1);
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_TRADE_LIST).get("first_type").toInteger(), 2);
    // And a list-form sale after it clears the single form's fields.
    sendTradeBuy({{31, 1}}, 2);
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_TRADE_BUY).get("item_entryId").toInteger(), 0);
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_TRADE_BUY).get("count").toInteger(), 0);
    // Batch mode offers nothing to choose there.
    press("batch_btn");
    EXPECT_FALSE(page(5)->inBatch());
}

// ---- the window

TEST_F(GoodSellFrameTest, TheMerchantRunsInOnAnEmptyEquipmentTabAndSpeaksAfterASecond) {
    hold(itemRefStore::JinPin, 1, 6001, 1);  // the post does not buy it
    open();
    UIEmptyMascot* mascot = sell()->mascot();
    ASSERT_NE(mascot->actor(), nullptr);
    EXPECT_TRUE(mascot->pane()->isVisible());
    EXPECT_FALSE(control("GoodSellFrame/talk_bg")->isVisible());
    frames(10, 100);
    EXPECT_TRUE(control("GoodSellFrame/talk_bg")->isVisible());
    EXPECT_EQ(mascot->textKey(), "BEIBAO_HIMI7");
    sell()->openTab(2);
    EXPECT_FALSE(mascot->pane()->isVisible()) << "no mascot on the materials tab, empty or not";
    // A piece the post buys: no mascot on the equipment tab.
    hold(itemRefStore::JinPin, 2, 40091, 1, Value::record({{"equip_quality", 101}}));
    sell()->openTab(1);
    EXPECT_FALSE(mascot->pane()->isVisible());
    sell()->hideWnd();
    EXPECT_EQ(mascot->actor(), nullptr);
}

TEST_F(GoodSellFrameTest, TheBatchSaleSellsWhatRoomAndLeftTodayAllow) {
    tradeRow(7002, 3, 2);
    tradeRow(7004, 3);
    hold(itemRefStore::Material, 1, 7002, 5);
    hold(itemRefStore::Material, 2, 7004, 7);
    soldToday({});
    open();
    sell()->openTab(2);
    list(3, {bought(7002, 5, 7, 10), bought(7004, 5)});
    press("batch_btn");
    press("chooseall_btn");
    press("sure_btn");
    const Value sale = lastSent(opCodes::C2G_ITEM_TRADE_BUY);
    EXPECT_EQ(sale.get("itemType").toInteger(), 3);
    ASSERT_EQ(sale.get("sellList").len(), 2u);
    // 5 held, room 3, left today 2: 2 units; no cap and no limit: the whole stack.
    std::map<int64_t, int64_t> units;
    for (size_t i = 1; i <= 2; ++i)
        units[sale.get("sellList").get(static_cast<int64_t>(i)).get("id").toInteger()] =
            sale.get("sellList").get(static_cast<int64_t>(i)).get("count").toInteger();
    EXPECT_EQ(units, (std::map<int64_t, int64_t>{{1, 2}, {2, 7}}));
    EXPECT_EQ(sale.get("item_entryId").toInteger(), 0);
    EXPECT_EQ(GameSound::get().played.back(), "effect_jiaoyi");
    EXPECT_TRUE(sell()->inBatch()) << "the bag change ends batch mode, not the send";
    deliver(EventDefine::ITEM_UPDATE);
    EXPECT_FALSE(sell()->inBatch());
    EXPECT_EQ(total(), "+0");
}

TEST_F(GoodSellFrameTest, ABatchWhoseItemsHaveNoUnitLeftSendsNothing) {
    hold(itemRefStore::JinPin, 1, 40091, 1, Value::record({{"equip_quality", 101}}));
    open();
    list(7, {bought(40091, 60, 10, 10)});
    press("batch_btn");
    press("quality_box5");
    ASSERT_EQ(sell()->chosen.size(), 1u);
    expectErrorLine("no stack with units to sell");
    press("sure_btn");
    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_TRADE_BUY), 0);
}

TEST_F(GoodSellFrameTest, AShortCutToAHeroSoulOpensTheHiddenTabAndItsDialogOnItsOwnList) {
    tradeRow(30001, 4);
    hold(itemRefStore::YingHun, 11, 30001, 4);
    open();
    sell()->openTab(4);
    sell()->openTab(2);
    SellPage* props = page(4);
    sell()->ShortCut(30001, 11);
    EXPECT_EQ(sell()->tab, 3);
    EXPECT_TRUE(checked("menu3"));
    EXPECT_FALSE(control("GoodSellFrame/menu3")->isVisible());
    // The equipment list of the window's showing comes first: the page keeps the uid.
    list(7, {});
    EXPECT_FALSE(dialog()->isVisible());
    list(4, {bought(30001, 500)});
    ASSERT_TRUE(dialog()->isVisible());
    EXPECT_EQ(Item::from(dialog()->item)->getId(), 11);
    dialog()->hideWnd();
    press("batch_btn");
    press("chooseall_btn");
    press("sure_btn");
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_TRADE_BUY).get("itemType").toInteger(), 4);
    sell()->openTab(4);
    EXPECT_EQ(page(4), props) << "one page per tab";
}

TEST_F(GoodSellFrameTest, AShowingStartsOnTab1InSingleSaleAndRaisesTheResourceBar) {
    tradeRow(7002, 3);
    hold(itemRefStore::Material, 1, 7002, 5);
    open();
    auto* top = window<MainTopFrame>("MainTopFrame");
    sell()->openTab(4);
    press("batch_btn");
    sell()->hideWnd();
    sell()->showWnd();
    EXPECT_EQ(sell()->tab, 1);
    EXPECT_FALSE(sell()->inBatch());
    EXPECT_TRUE(shownHere("batch_btn"));
    EXPECT_EQ(total(), "+0");
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_TRADE_LIST).get("first_type").toInteger(), 7);
    EXPECT_EQ(top->getRootFrame()->layer(), ui::Layer::Top);
    sell()->hideWnd();
    EXPECT_EQ(top->getRootFrame()->layer(), ui::Layer::Bottom);
    EXPECT_FALSE(sell()->getRootFrame()->isVisible());
    EXPECT_TRUE(registrationsOf(sell()).empty()) << "the window's two events go with the hide";
    // A single sale from the equipment page sends its one pair.
    hold(itemRefStore::JinPin, 2, 40091, 3, Value::record({{"equip_quality", 101}}));
    sell()->showWnd();
    list(7, {bought(40091, 60)});
    pressRow(1, "sell_btn_1");
    ASSERT_TRUE(dialog()->isVisible());
    dialog()->onConfirm(1);
    const Value sale = lastSent(opCodes::C2G_ITEM_TRADE_BUY);
    EXPECT_EQ(sale.get("itemType").toInteger(), 7);
    EXPECT_EQ(sale.get("sellList").get(1).get("id").toInteger(), 2);
    EXPECT_EQ(sale.get("sellList").get(1).get("count").toInteger(), 1);
}

}  // namespace rpg::test
