/*
 * Drives the window that trades powder for equipment, by taps and delivered answers against the
 * sample table. The tests follow a path from the grouped rows to the price colours, the
 * confirmation and the message sent. A second path starts when the powder falls short: the guide
 * opens, the window keeps a mark in needToUse, and the next powder box gained is used because of
 * it. Hero data, held items and sent messages are shared through the fixture, so the order of
 * gains and taps within a test matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Format.h"
#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "game/logic/OpCodes.h"
#include "game/logic/systems/EquipUpgrade.h"
#include "game/ui/Item/EquipMake/DustToLegendFrame.h"
#include "game/ui/Item/WorkshopFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// The silver-grade pieces of the sample table: the moon gown (200 powder), the wind boots (150) and
// the wind cap (180); the gold grade: the legend blade and the dawn boots. The star belt, the star
// pendant and the old helm (of the first grade) are never offered.
constexpr int kWindCap = 5505;

class DustToLegendFrameTest : public WorkshopFixture {
protected:
    DustToLegendFrame* frame() { return window<DustToLegendFrame>("DustToLegendFrame"); }
    // The group and the slot are set before the show. With no group given, the rows of qualityRare
    // come up. The slot is the same in each test and does not narrow the rows.
    void open(const std::string& group = "") {
        frame()->loadWnd();
        frame()->setPos(group, "xieZi");
        frame()->showWnd();
        slide();
    }
    std::string row(int i, const char* part) { return "DustToLegendFrame/row" + std::to_string(i) + "_" + part; }
    // A row that was never built counts as hidden, just like one that was built and then hidden.
    bool rowShown(int i) {
        ui::Control* r = frame()->mElemList[DustToLegendFrame::rowName(i)];
        return r && r->isVisible();
    }
};

TEST_F(DustToLegendFrameTest, TwoGroupsOfHeroSlotsButNecklacesAndBeltsSortedByEntry) {
    open();
    EXPECT_EQ(frame()->tree["qualityRare"], (std::vector<int64_t>{kGown, kWindBoots, kWindCap}));
    EXPECT_EQ(frame()->tree["qualityLegend"], (std::vector<int64_t>{kBlade, kBoots}));
    EXPECT_EQ(frame()->indexToItemEntry.size(), 3u) << "the group shows whole, whatever the slot";
    EXPECT_EQ(text(row(1, "level")), Localize_cns("Strengthen_Level") + ":1");
    const std::string speed = ItemSystem::getInstance()->getName(abilityNameToIndex("speed"));
    const std::string defense = ItemSystem::getInstance()->getName(abilityNameToIndex("defense"));
    EXPECT_EQ(text(row(1, "attr")), defense + "+(150~220)");
    EXPECT_EQ(text(row(2, "attr")), speed + "+(1.00%~3.00%)") << "shoes in percent";
    snapshotIfRequested("DustToLegendFrame");

    // A row's tap previews its piece at the row's quality.
    ASSERT_TRUE(tap("DustToLegendFrame/row1").ok);
    // The preview gets 240 ms to come up before the shown item is read.
    frames(12, 20);
    const Item* shown = ItemSystem::getInstance()->shownItem();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getEntryId(), kGown);
    EXPECT_TRUE(shown->isPreview());
    EXPECT_EQ(shown->getQuality(), 103);
}

// The first group has three pieces and the second two, so the switch leaves row 3 over. It is
// hidden rather than dropped, and rowsBuilt still says 3 after the way back.
TEST_F(DustToLegendFrameTest, AGroupSwitchHidesTheSurplusRowsAndReusesThemOnTheWayBack) {
    open("qualityRare");
    ASSERT_TRUE(tap("DustToLegendFrame/tab2").ok);
    EXPECT_EQ(frame()->curParent, "qualityLegend");
    EXPECT_TRUE(rowShown(2));
    EXPECT_FALSE(rowShown(3));
    EXPECT_EQ(text(row(1, "name")), "Legend Blade");
    ASSERT_TRUE(tap("DustToLegendFrame/tab1").ok);
    EXPECT_TRUE(rowShown(3));
    EXPECT_EQ(frame()->rowsBuilt, 3);
    frame()->hideWnd();
    // Opened with a group named, the window starts there and not at the first tab.
    open("qualityLegend");
    EXPECT_EQ(frame()->indexToItemEntry.size(), 2u);
}

// The last argument of hero() is the powder. With 180 held, a price of 200 is too high while 180
// is still affordable, so the comparison must let equal amounts pass.
TEST_F(DustToLegendFrameTest, PricesAboveThePowderAreRedAndTheExchangeIsConfirmed) {
    hero(40, 1000, 100, 180);
    open();
    struct Case {
        int row;
        const char* colour;
    } prices[] = {{1, "red"}, {2, "white"}, {3, "white"}};  // 200, 150, 180 (equal)
    for (const Case& c : prices)
        EXPECT_TRUE(control(row(c.row, "price"))->titleColor() == ui::colorByName(c.colour)) << c.row;
    ASSERT_TRUE(tap(row(3, "btn")).ok);
    ASSERT_TRUE(dialogShown());
    // Spaces are dropped from both texts, so only the wording and the order of price and name are
    // compared.
    std::string asked = dialogText(), expected = format(Localize_cns("ExchangeEquip_CFM"), 180, "Wind Cap");
    std::erase(asked, ' ');
    std::erase(expected, ' ');
    EXPECT_EQ(asked, expected) << "the price, then the piece's name";
    answer(false);
    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_EXCHANGE), 0);
    // The refusal closed the question, so the row has to be tapped again to get a new one.
    ASSERT_TRUE(tap(row(3, "btn")).ok);
    answer(true);
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_EXCHANGE).get("destId").toInteger(), kWindCap);

    // 300 covers the 200 of row 1. The update arrives while the window is open, so the colour must
    // change without a new show.
    updateHero(Value::record({{"legend_powder", 300}}));
    EXPECT_TRUE(control(row(1, "price"))->titleColor() == ui::colorByName("white")) << "the colours follow the powder";
    EXPECT_EQ(text("DustToLegendFrame/powderNum"), "300");
}

// The gown costs 200 and 10 is held, so the exchange turns into the guide and sets the mark. The
// box gained next is used together with the one already held: 1 + 2 = 3 in one message. That
// spends the mark, so box 62 stays closed.
TEST_F(DustToLegendFrameTest, ShortPowderOpensTheGuideAndTheNextBoxIsUsedOnce) {
    hero(40, 1000, 100, 10);
    gainBox(60, 1);
    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_USE), 0) << "no mark yet";
    open();
    ASSERT_TRUE(tap(row(1, "btn")).ok);
    EXPECT_FALSE(dialogShown());
    ASSERT_TRUE(guideShown());
    EXPECT_EQ(guideRequest().get(2).toInteger(), equip_items::PowderBox);
    EXPECT_EQ(guideRequest().get(3).toInteger(), 100);
    EXPECT_FALSE(frame()->isVisible()) << "the guide hides the exchange";
    gainBox(61, 2);
    ASSERT_EQ(sentCount(opCodes::C2G_ITEM_USE), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_USE).get("id").toInteger(), 61);
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_USE).get("count").toInteger(), 3);
    gainBox(62, 1);
    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_USE), 1);
    closeGuide();
    EXPECT_TRUE(frame()->isVisible()) << "shown again when the guide closes";
}

TEST_F(DustToLegendFrameTest, ABoxGainedWithoutAShortfallIsLeftAlone) {
    hero(40, 1000, 100, 10);
    open();
    gainBox(60, 1);
    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_USE), 0);
    EXPECT_FALSE(frame()->needToUse);
}

// The event names a box that the bag does not hold. Nothing can be used, yet the mark must go, or
// a much later box would be opened unasked.
TEST_F(DustToLegendFrameTest, ABoxAnnouncedWithNoneHeldClearsTheMark) {
    hero(40, 1000, 100, 10);
    open();
    ASSERT_TRUE(tap(row(1, "btn")).ok);
    closeGuide();
    deliver(EventDefine::GOT_POWDER_BOX, Value::record({{"uid", 70}}));
    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_USE), 0);
    EXPECT_FALSE(frame()->needToUse);
}

}  // namespace
}  // namespace rpg::test
