/*
 * Runs the same checks over four exchange shops that share one frame class: order of goods,
 * limits, purchase tips, painting of long lists and isolation from other updates. kMembers holds
 * what differs between the shops, and the tests loop over it or pick one shop from it. A test
 * replaces the sell rows first, then opens the shop, sets the points and delivers the stock, from
 * which the rows are built. Sell rows, points and purchase records outlive a window, so each pass
 * sets what it needs or clears what it leaves behind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/UiTest.h"
#include "engine/ui/Widgets.h"
#include "game/logic/Defines.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/TimedActivities.h"
#include "game/ui/Activity/CampWar/CampWarExchangeFrame.h"
#include "game/ui/Activity/Global/Warfare/GlobalWarfareExchangeFrame.h"
#include "game/ui/Activity/Warfare/WarfarePointShops.h"
#include "game/ui/Item/NpcItemDealFrame.h"
#include "game/ui/Activity/PointShops/PointShopFixture.h"

namespace rpg::test {
namespace {

// The four shops as their openers show them: the stock query first, then the window by name.
struct Member {
    const char* window;
    int sellId;
    // The request for the current points that the shop must send once at each show.
    int pointsRequest;
    // Stores the points in the activity that owns them and then raises the hero update, the event
    // on which an open shop redraws.
    std::function<void(int64_t)> setPoints;
    // True for the team shop alone, where a weekly limit takes the place of the daily one.
    bool weekly;
};

void warfarePoints(const char* kind, int64_t points) {
    // The activity added here is the global one whatever kind was asked for, so the other two
    // kinds must already exist when their points are set.
    if (!GetActivity(kind)) ActivitySystem::getInstance()->addActivity(GlobalWarfareActivity::New(ActivityDefine::GlobalWarfare));
    GetActivityAs<WarfareActivity>(kind)->setWarfarePoint(points);
    // Raised after the points are stored, so a listener that reads them finds the new value.
    FireEvent(EventDefine::HERO_INFO_UPDATE);
}

const Member kMembers[] = {
    {"CampWarExchangeFrame", ZHENYING_SELLID, opCodes::C2G_ZHENXING_UPDATE_POINT,
     [](int64_t p) {
         GetActivityAs<CampWarActivity>(ActivityDefine::CampWar)->setCampWarPoint(p);
         FireEvent(EventDefine::HERO_INFO_UPDATE);
     },
     false},
    {"WarfareExchangeFrame", WUDOU_SELLID, opCodes::C2G_WUDOU_QUERY_POINT,
     [](int64_t p) { warfarePoints(ActivityDefine::Warfare, p); }, false},
    {"WarfareTeamExchangeFrame", WUDOUTEAM_SELLID, opCodes::C2G_WUDOUTEAM_QUERY_POINT,
     [](int64_t p) { warfarePoints(ActivityDefine::TeamWarfare, p); }, true},
    {"GlobalWarfareExchangeFrame", Activity_GlobalWarfare::SELLID, opCodes::C2G_WUDOUSERVER_QUERY_POINT,
     [](int64_t p) { warfarePoints(ActivityDefine::GlobalWarfare, p); }, false},
};

class PointExchangeShopTest : public PointShopTest {
protected:
    PointShopFrame* open(const Member& m) {
        auto* shop = window<PointShopFrame>(m.window);
        // Cleared right before the show, so the requests counted afterwards include those the show
        // sends and none from earlier.
        clearSent();
        shop->showWnd();
        frames(20, 50);
        return shop;
    }
    // The row windows' goods entries, in list order.
    std::vector<int64_t> listed(PointShopFrame* shop) {
        std::vector<int64_t> out;
        // Each row window keeps its goods as the first value under the row's name, which ties the
        // control back to the item it draws.
        for (ui::Control* row : shop->itemWindowList)
            out.push_back(Item::from(shop->controlDataTable[row->name()].get(1))->getProperty("entry").toInteger());
        return out;
    }
    // The control name of the row at place k, counted from 0. An out-of-range place throws instead
    // of giving a wrong name.
    std::string row(PointShopFrame* shop, size_t k) { return shop->itemWindowList.at(k)->name(); }
};

TEST_F(PointExchangeShopTest, EveryMemberListsCheapestFirstAndGuardsItsExchanges) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.window);
        // Rows: 40211 at 30, 6001 at 10 (limit 5), 30001 at 10 (weekly 2 beside a daily 5 in the team
        // shop), and an entry with no goods.
        sellRows(m.sellId, {{1, 40211, 30, 0, 0}, {2, 6001, 10, 5, 0}, {3, 30001, 10, 5, 2}, {4, 10001, 5, 0, 0}});
        PointShopFrame* shop = open(m);
        EXPECT_EQ(sentCount(m.pointsRequest), 1) << "the points are asked at each show";
        m.setPoints(10);
        // 40001 has goods but no sell row, and the sell row for 10001 has no goods, so neither may
        // appear. The goods' own price is 0 here because these shops take the price from the sell
        // row.
        stock(m.sellId, {{40211, 0}, {6001, 0}, {30001, 0}, {40001, 0}});
        ASSERT_EQ(listed(shop), (std::vector<int64_t>{6001, 30001, 40211})) << "price, then entry, ascending; no row, no goods";
        EXPECT_EQ(part(shop, "count_num")->title(), "10");
        // The names follow the sorted order: 6001 at 10, 30001 at 10 and 40211 at 30.
        const std::string cheap = row(shop, 0), weekly = row(shop, 1), dear = row(shop, 2);
        for (ui::Control* r : shop->itemWindowList) {
            SCOPED_TRACE(r->name());
            const Item* goods = Item::from(shop->controlDataTable[r->name()].get(1));
            EXPECT_EQ(part(shop, r->name() + "_name")->title(), goods->getName());
            // Only a material's name stands under its icon too.
            const bool material = goods->getRefProperty("type").toInteger() == opItemType::ITEM_TYPE_MATERIAL;
            EXPECT_EQ(part(shop, r->name() + "_sucai_name")->isVisible(), material);
            // A tap on the row beside its exchange button reaches the row and opens the goods' tips.
            for (const char* label : {"_icon", "_name", "_harm", "_tips"}) {
                const auto through = ui::testing::tapThrough(part(shop, r->name() + label));
                ASSERT_TRUE(through.ok) << label << ": " << through.reason;
                EXPECT_EQ(through.reached, r->path()) << label;
                frames(1, 16);
                EXPECT_TRUE(window("ItemHintFrame")->isVisible()) << label;
                // Hidden again so that the next label has to open the hint by itself.
                window("ItemHintFrame")->hideWnd();
            }
        }
        EXPECT_TRUE(part(shop, cheap + "_confirm")->isEnabled()) << "a price equal to the points";
        EXPECT_FALSE(part(shop, dear + "_confirm")->isEnabled());
        EXPECT_EQ(part(shop, dear + "_tips")->title(), text("WARFARE_MEIRIZONGSHU") + ":N");
        // The row has a daily limit of 5 and a weekly limit of 2. The team shop shows the weekly
        // 2, the others the daily 5.
        EXPECT_EQ(part(shop, weekly + "_tips")->title(),
                  m.weekly ? text("WARFARE_MEIZHOUZONGSHU") + ":2" : text("WARFARE_MEIRIZONGSHU") + ":5");
        const size_t shortTips = tipCount(text("JIFENBUZU"));
        // The dear row costs 30 with 10 points held, so a tap on its disabled exchange explains
        // the shortage with a tip.
        press(part(shop, dear + "_btnTips"));
        EXPECT_EQ(tipCount(text("JIFENBUZU")), shortTips + 1);

        // Used-up limits win over short points; the team shop's weekly row ignores the day.
        bought({2, 5, 3, 1}, {3, 2});
        // Today's pairs say 5 bought of row 2 and 1 of row 3; this week's say 2 of row 3. Row 2
        // has used its daily 5, so it is closed although 10 points still cover its price.
        EXPECT_FALSE(part(shop, cheap + "_confirm")->isEnabled());
        EXPECT_EQ(part(shop, cheap + "_tips")->title(), text("WARFARE_MEIRIZONGSHU") + ":0");
        // Row 3 has used its weekly 2, which closes it in the team shop. Elsewhere the day counts:
        // 5 less 1 leaves 4, and the price of 10 is still met.
        EXPECT_EQ(part(shop, weekly + "_confirm")->isEnabled(), !m.weekly);
        EXPECT_EQ(part(shop, weekly + "_tips")->title(),
                  m.weekly ? text("WARFARE_MEIZHOUZONGSHU") + ":0" : text("WARFARE_MEIRIZONGSHU") + ":4");
        // With no points left both reasons against the exchange hold, so the tip that appears
        // shows which is checked first.
        m.setPoints(0);
        const size_t limitTips = tipCount(text("CHAOGOUMAISHULIANG"));
        press(part(shop, cheap + "_btnTips"));
        EXPECT_EQ(tipCount(text("CHAOGOUMAISHULIANG")), limitTips + 1) << "the limit wins over short points";
        shop->hideWnd();
        // The shops reuse the same row Ids, so counts left here would close rows in the next pass.
        bought({}, {});
        frames(100, 50);  // the tips fade
    }
}

TEST_F(PointExchangeShopTest, ReturnTakesATapOverTheGoodsListAndClosesEveryShop) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.window);
        sellRows(m.sellId, {{1, 40211, 30, 0, 0}, {2, 6001, 10, 5, 0}, {3, 30001, 10, 5, 2}});
        PointShopFrame* shop = open(m);
        stock(m.sellId, {{40211, 0}, {6001, 0}, {30001, 0}});
        // The tap goes through the whole window and reports the control it really reached, so a
        // list lying over the button would be named here.
        auto through = ui::testing::tapThrough(part(shop, "return"));
        EXPECT_EQ(through.reached, std::string(m.window) + "/return") << "the goods list must not cover the return button";
        frames(20, 50);
        EXPECT_FALSE(shop->isVisible());
    }
}

TEST_F(PointExchangeShopTest, APurchaseFloatsTheBoughtTipOnceAndOnlyForItsOwnGoods) {
    // What happens between the request and the arrival of the goods. Either a gain of another item
    // or a rebuilt list ends the wait for the tip.
    enum Between { Nothing, OtherGain, Rebuild };
    const struct {
        const char* what;
        Between between;
        bool tip;
    } cases[] = {
        {"the goods arrive", Nothing, true},
        {"another item is gained first", OtherGain, false},
        {"the list is rebuilt first", Rebuild, false},
    };
    for (const Member& m : kMembers)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(m.window) + ": " + c.what);
            sellRows(m.sellId, {{1, 6001, 20, 0, 0}});
            PointShopFrame* shop = open(m);
            m.setPoints(100);
            stock(m.sellId, {{6001, 0}});
            press(part(shop, row(shop, 0) + "_confirm"));
            auto* deal = window<NpcItemDealFrame>("NpcItemDealFrame");
            frames(10, 50);
            ASSERT_TRUE(deal->isVisible());
            // The dialog starts at a count of 1, so two steps up give the 3 that the request must
            // carry.
            press(part(deal, "next_btn"));
            press(part(deal, "next_btn"));
            press(part(deal, "sure_btn"));
            EXPECT_EQ(lastSent(opCodes::C2G_ITEM_BUY).get("count").toInteger(), 3);
            if (c.between == OtherGain) gain(40211);
            if (c.between == Rebuild) stock(m.sellId, {{6001, 0}});
            // Taken after the step in between, so a tip caused by that step is not mistaken for
            // the purchase tip.
            const size_t before = tagTips().size();
            gain(6001, 3);
            EXPECT_EQ(tagTips().size() > before, c.tip);
            if (c.tip) {
                // 3 pieces at 20 points make the 60 in the tip.
                EXPECT_EQ(tipCount("cost 60 for Red Potion"), 1u);
            }
            gain(6001, 3);
            EXPECT_EQ(tagTips().size() > before, c.tip) << "once";
            shop->hideWnd();
            // The tip reads the same in each shop, so the earlier one has to fade before the next
            // pass can expect a count of exactly 1.
            frames(100, 50);
        }
}

TEST_F(PointExchangeShopTest, ALongShopPaintsTheRowsTheViewReachesWithThePointsOfTheirPainting) {
    const Member& m = kMembers[1];
    sellRows(m.sellId, {{1, 6001, 10, 0, 0}, {2, 40211, 30, 0, 0}});
    PointShopFrame* shop = open(m);
    m.setPoints(20);
    // 150 goods at 10 points, then 150 at 30.
    std::vector<Goods> goods;
    // All 300 goods share two sell rows, and equal prices and entries keep the cheap ones in
    // places 1 to 150 and the dear ones from 151 on.
    for (int k = 0; k < 300; ++k) goods.push_back({k < 150 ? 6001 : 40211, 0});
    stock(m.sellId, goods);
    ASSERT_LT(shop->itemWindowList.size(), 20u) << "only the rows near the view are painted";
    EXPECT_TRUE(part(shop, row(shop, 0) + "_confirm")->isEnabled());

    // Scrolled down to row 151 (rows stand 136 apart): the first goods at 30 points.
    auto* area = dynamic_cast<ui::ScrollArea*>(part(shop, "goods_list"));
    ASSERT_NE(area, nullptr);
    // 150 rows of 136 make an offset of 20400, the top edge of row 151.
    area->scrollTo(0, 150 * 136);
    const std::string far = "goods_list_item151";
    ASSERT_NE(part(shop, far + "_confirm"), nullptr);
    // Rows out of reach have no controls at all, so a lookup by name gives null. Code that holds a
    // row control across a scroll cannot count on it.
    EXPECT_EQ(part(shop, "goods_list_item1_confirm"), nullptr) << "the top rows went";
    EXPECT_FALSE(part(shop, far + "_confirm")->isEnabled()) << "30 points asked, 20 held";
    EXPECT_TRUE(part(shop, far + "_btnTips")->isVisible());
    EXPECT_EQ(listed(shop).front(), 6001) << "the rows above it are painted too";
    EXPECT_EQ(listed(shop).back(), 40211);
    // 40 points now cover the price of 30, so the painted row must switch from its tip button to
    // the exchange without another scroll.
    m.setPoints(40);
    EXPECT_TRUE(part(shop, far + "_confirm")->isEnabled()) << "the painted rows follow the points";
    EXPECT_FALSE(part(shop, far + "_btnTips")->isVisible());
    press(part(shop, far + "_confirm"));
    auto* deal = window<NpcItemDealFrame>("NpcItemDealFrame");
    EXPECT_TRUE(deal->isVisible()) << "the exchange of the far row opens the dialog";
    deal->hideWnd();
    shop->hideWnd();
}

TEST_F(PointExchangeShopTest, AnotherShopsListAndHiddenUpdatesLeaveTheShopAlone) {
    const Member& m = kMembers[0];
    sellRows(m.sellId, {{1, 6001, 20, 0, 0}});
    PointShopFrame* shop = open(m);
    stock(m.sellId, {{6001, 0}});
    const std::string before = row(shop, 0);
    // Ids from 8000 keep these goods apart from the ones at 7000 already in the same store, so
    // only the sellId decides which shop they belong to.
    stock(WUDOU_SELLID, {{40211, 0}}, 8000);
    ASSERT_EQ(shop->itemWindowList.size(), 1u);
    EXPECT_EQ(row(shop, 0), before);
    shop->hideWnd();
    // The hero update is raised as usual, but a hidden shop must not act on it, so the label keeps
    // its old number.
    m.setPoints(77);
    EXPECT_NE(part(shop, "count_num")->title(), "77") << "no refresh while hidden";
}

}  // namespace
}  // namespace rpg::test
