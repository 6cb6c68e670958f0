#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/logic/Defines.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/ItemMessages.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Item/NpcItemDealFrame.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

constexpr int kGoodsId = 501;
constexpr int kRowId = 7;

// The point shop's purchase dialog over a goods item of the point-shop store, with the purchase
// records the server keeps for the hero.
class NpcItemDealFrameTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        deliverAnswer<G2C_ITEM_UPDATE>(opCodes::G2C_ITEM_UPDATE, [](G2C_ITEM_UPDATE& m) {
            m.store = itemRefStore::NpcShop;
            m.item.id = kGoodsId;
            m.item.entry = 6001;
            m.item.count = 1;
        });
    }
    NpcItemDealFrame* deal() { return window<NpcItemDealFrame>("NpcItemDealFrame"); }
    Value goods() { return Value(ItemSystem::getInstance()->getStore(itemRefStore::NpcShop)->getItem(kGoodsId)); }
    // A sell row of the camp shop; the limits as given.
    static Value row(int price, int limit = 0, int weekLimit = 0) {
        return Value::record({{"Id", kRowId}, {"npcEntry", 3001}, {"itemEntry", 6001}, {"price", price},
                              {"unit", 10}, {"limit", limit}, {"weekLimit", weekLimit}});
    }
    // The purchase records as the server sends them: today's and this week's count of the row.
    void bought(int today, int week) {
        deliverAnswer<G2C_HERO_INFO_UPDATE>(opCodes::G2C_HERO_INFO_UPDATE, [&](G2C_HERO_INFO_UPDATE& m) {
            m.saveRecords.push_back({opSaveRecordKey::itemMgrCountLimit, {kRowId, today, 99, 40}});
            m.saveRecords.push_back({opSaveRecordKey::itemMgrWeekLimit, {kRowId, week}});
        });
    }
    ui::Control* ctl(const std::string& name) { return deal()->mElemList[name]; }
    ui::Slider* slider() { return dynamic_cast<ui::Slider*>(ctl("choose_slider")); }
    std::string countText() { return dynamic_cast<ui::RichDisplayer*>(ctl("count_text"))->plainText(); }
    float x() { return deal()->getRootFrame()->alignOffset().x; }
    // A tap on the slider's bar at a share of its travel.
    void tapSliderAt(float share) {
        ui::Slider* s = slider();
        const float travel = s->width() - (s->thumbRect().right - s->thumbRect().left);
        const ui::Point at = s->localToScreen({travel * share + (s->width() - travel) / 2, s->height() / 2});
        ui::UiSystem::get().tap(at.x, at.y);
    }
};

TEST_F(NpcItemDealFrameTest, TheCountIsBoundByThePointsAndBothLimits) {
    struct Case {
        const char* what;
        double points;
        int price, limit, weekLimit, today, week;
        int cur, max;
    };
    const Case cases[] = {
        {"250 points at 100, no limits", 250, 100, 0, 0, 0, 0, 1, 2},
        {"too few points", 50, 100, 0, 0, 0, 0, 0, 0},
        {"purchase limit 5, 3 bought", 1000, 100, 5, 0, 3, 0, 1, 2},
        {"purchase limit 5, 5 bought", 1000, 100, 5, 0, 5, 0, 0, 0},
        {"purchase limit 5, 6 bought", 1000, 100, 5, 0, 6, 0, 0, 0},
        {"weekly limit 3, 1 bought", 1000, 100, 0, 3, 0, 1, 1, 2},
        {"the smaller weekly remainder wins", 1000, 100, 5, 3, 0, 2, 1, 1},
        {"the smaller purchase remainder stays", 1000, 100, 2, 5, 0, 0, 1, 2},
        {"the points bound below both limits", 300, 100, 5, 5, 0, 0, 1, 3},
        {"a price of 0 sells nothing", 1000, 0, 0, 0, 0, 0, 0, 0},
        {"a price below 0 sells nothing", 1000, -5, 5, 0, 0, 0, 0, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        if (k.price <= 0) expectErrorLine("NpcItemDealFrame: sell row 7 has the price");
        bought(k.today, k.week);
        deal()->showFrameWithCurrency(row(k.price, k.limit, k.weekLimit), goods(), k.points);
        ASSERT_TRUE(deal()->isVisible());
        EXPECT_EQ(deal()->curNum, k.cur);
        EXPECT_EQ(deal()->maxNum, k.max);
        EXPECT_EQ(countText(), std::to_string(k.cur) + "/" + std::to_string(k.max));
        const bool open = k.max > 0;
        for (const char* c : {"choose_slider", "up_btn", "next_btn"}) EXPECT_EQ(ctl(c)->isEnabled(), open) << c;
        EXPECT_FLOAT_EQ(slider()->percent(), open ? 100.0f * k.cur / k.max : 100) << "nothing to buy shows full";
        const int total = open ? k.price * k.cur : 0;
        EXPECT_EQ(ctl("total")->title(), "+" + std::to_string(total));
        EXPECT_EQ(ui::colorText(ctl("total")->titleColor().value_or(ui::Color{})), total ? "orange" : "darksalmon");
        // Nothing to buy: the buy button sends nothing.
        clearSent();
        if (!open) {
            frames(8, 50);  // the dialog slides in first
            ASSERT_TRUE(tap("NpcItemDealFrame/sure_btn"));
            EXPECT_EQ(sentCount(opCodes::C2G_ITEM_BUY), 0);
        }
        deal()->hideWnd();
    }
}

// The goods show as the store shows them: its icon in its quality frame, and its name beside it.
TEST_F(NpcItemDealFrameTest, TheGoodsShowTheirIconFrameAndName) {
    deal()->showFrameWithCurrency(row(100), goods(), 1000);
    ASSERT_TRUE(deal()->isVisible());
    const ItemSystem::EntryImage look = ItemSystem::getInstance()->getImageNameWithEntry(Value(6001));
    EXPECT_EQ(ctl("item_icon")->image(), "item_6001");
    EXPECT_EQ(ctl("item_frame")->image(), look.image);
    EXPECT_TRUE(ctl("item_name")->isVisible());
    EXPECT_EQ(ctl("item_name")->title(), "Red Potion");
    EXPECT_FALSE(ctl("icon_name")->isVisible()) << "a goods item with an icon is named beside it, not on it";
    EXPECT_FALSE(ctl("side_name")->isVisible());

    // The currency icon is the row's alone at every show, not added to the last one's.
    auto* money = dynamic_cast<ui::RichDisplayer*>(ctl("money_icon"));
    ASSERT_NE(money, nullptr);
    const std::string first = money->markup();
    ASSERT_FALSE(first.empty());
    deal()->hideWnd();
    deal()->showFrameWithCurrency(row(100), goods(), 1000);
    EXPECT_EQ(money->markup(), first);
}

TEST_F(NpcItemDealFrameTest, PlusMinusAndTheSliderMoveTheCountInWholeSteps) {
    bought(0, 0);
    deal()->showFrameWithCurrency(row(100), goods(), 250);
    frames(8, 50);  // the dialog slides in first
    ASSERT_TRUE(tap("NpcItemDealFrame/next_btn"));
    EXPECT_EQ(countText(), "2/2");
    EXPECT_EQ(ctl("total")->title(), "+200");
    EXPECT_FLOAT_EQ(slider()->percent(), 100);
    ASSERT_TRUE(tap("NpcItemDealFrame/next_btn"));
    EXPECT_EQ(deal()->curNum, 2) << "not above the maximum";
    ASSERT_TRUE(tap("NpcItemDealFrame/up_btn"));
    ASSERT_TRUE(tap("NpcItemDealFrame/up_btn"));
    EXPECT_EQ(deal()->curNum, 1) << "not below 1";
    deal()->hideWnd();

    // Ten to buy: a tap on the bar jumps to its point; dragged to the left end the count shows 1.
    deal()->showFrameWithCurrency(row(100), goods(), 1000);
    frames(4, 50);  // slid in
    tapSliderAt(0.7f);
    EXPECT_EQ(countText(), "7/10");
    EXPECT_EQ(ctl("total")->title(), "+700");
    tapSliderAt(0.33f);
    EXPECT_EQ(deal()->curNum, 3) << "the nearest whole step";
    ASSERT_TRUE(ui::testing::dragBy(slider(), -200, 0));
    EXPECT_FLOAT_EQ(slider()->value(), 0);
    EXPECT_EQ(countText(), "1/10");
    EXPECT_EQ(ctl("total")->title(), "+100");
}

TEST_F(NpcItemDealFrameTest, BuySendsOnceCallsBackAndClosesAtOnce) {
    bought(0, 0);
    std::vector<std::string> heard;
    auto callback = [&heard](Object* owner, const Value& item, int64_t count) {
        heard.push_back(std::string(owner ? "owner" : "none") + " " +
                        std::to_string(Item::from(item)->getId()) + " x" + std::to_string(count));
    };
    Object owner;
    deal()->showFrameWithCurrency(row(100), goods(), 1000, callback, &owner);
    frames(5, 50);
    ASSERT_TRUE(tap("NpcItemDealFrame/next_btn"));
    ASSERT_TRUE(tap("NpcItemDealFrame/next_btn"));
    ASSERT_TRUE(tap("NpcItemDealFrame/sure_btn"));
    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_BUY), 1);
    const Value sent = lastSent(opCodes::C2G_ITEM_BUY);
    EXPECT_EQ(sent.get("npc_id").toInteger(), 3001);
    EXPECT_EQ(sent.get("id").toInteger(), kGoodsId);
    EXPECT_EQ(sent.get("count").toInteger(), 3);
    EXPECT_EQ(sent.get("priceType").toInteger(), 10);
    EXPECT_EQ(heard, (std::vector<std::string>{"owner 501 x3"}));
    EXPECT_FALSE(deal()->isVisible()) << "closed without the slide-out";
    EXPECT_TRUE(deal()->itemRef.isNil());
    EXPECT_FALSE(deal()->sureCallback);

    // Without a callback it only sends; an owner gone by the purchase is not called.
    deal()->showFrameWithCurrency(row(100), goods(), 1000);
    frames(8, 50);  // the dialog slides in first
    ASSERT_TRUE(tap("NpcItemDealFrame/sure_btn"));
    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_BUY), 2);
    {
        Object shortLived;
        deal()->showFrameWithCurrency(row(100), goods(), 1000, callback, &shortLived);
    }
    frames(8, 50);  // the dialog slides in first
    ASSERT_TRUE(tap("NpcItemDealFrame/sure_btn"));
    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_BUY), 3);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(NpcItemDealFrameTest, ItSlidesInFromTheLeftAndTheCloseButtonSlidesItOutToTheRight) {
    bought(0, 0);
    bool called = false;
    deal()->showFrameWithCurrency(row(100), goods(), 1000, [&called](Object*, const Value&, int64_t) { called = true; });
    EXPECT_EQ(deal()->getRootFrame()->layer(), ui::Layer::Modal);
    EXPECT_FLOAT_EQ(x(), -640);
    frames(2, 50);
    EXPECT_LT(x(), 0);
    frames(2, 50);
    EXPECT_FLOAT_EQ(x(), 0) << "200 ms";
    snapshotIfRequested("Item_NpcItemDealFrame");

    ASSERT_TRUE(tap("NpcItemDealFrame/return"));
    frames(2, 50);
    EXPECT_GT(x(), 0);
    EXPECT_TRUE(deal()->isVisible());
    frames(2, 50);
    EXPECT_FALSE(deal()->isVisible()) << "hidden when the slide-out ends";
    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_BUY), 0);
    EXPECT_FALSE(called);

    // Opened without a sell row it hides at once.
    deal()->showFrameWithCurrency(Value(), goods(), 1000);
    EXPECT_FALSE(deal()->isVisible());
}

// Each opening draws the currency beside the price once, however often the dialog opens, and a
// hide gives the windows under it their touches back.
TEST_F(NpcItemDealFrameTest, EveryShowDrawsTheCurrencyOnceAndTheHideEndsTheModalState) {
    bought(0, 0);
    const auto drawn = [&] {
        auto* icon = dynamic_cast<ui::RichDisplayer*>(ctl("money_icon"));
        size_t runs = 0;
        for (const ui::RichRow& r : icon->rows()) runs += r.runs.size();
        return runs;
    };
    deal()->showFrameWithCurrency(row(100), goods(), 1000);
    const size_t once = drawn();
    EXPECT_GT(once, 0u);
    EXPECT_TRUE(deal()->getRootFrame()->isModal());
    deal()->hideWnd();
    EXPECT_FALSE(deal()->getRootFrame()->isModal());
    deal()->showFrameWithCurrency(row(100), goods(), 1000);
    EXPECT_EQ(drawn(), once);
}

}  // namespace
}  // namespace rpg::test
