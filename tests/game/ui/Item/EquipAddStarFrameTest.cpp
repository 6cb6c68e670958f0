/*
 * Drives the window that adds a star to a piece of equipment. It compares the piece now with the
 * piece one star on, lists the materials, powder and coins of the step, and sends the request when
 * all are held. The start button checks them in that order and reports only the first group that
 * falls short. A powder shortfall leaves a mark in needToUse, which makes the next powder box
 * gained open by itself. Delivering a piece again under the same id acts as the server's update of
 * the open window.
 */
#include <gtest/gtest.h>

#include "game/logic/OpCodes.h"
#include "game/logic/messages/ItemMessages.h"
#include "game/ui/Item/EquipMake/EquipAddStarFrame.h"
#include "game/ui/Item/EquipUpgradeFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

class EquipAddStarFrameTest : public EquipUpgradeFixture {
protected:
    EquipAddStarFrame* frame() { return window<EquipAddStarFrame>("EquipAddStarFrame"); }
    // The stored value already contains the bonus of the stars given, so both have to be chosen to
    // match. A second call with the same id updates the piece in place.
    Item* star(int id, double stars, const std::string& value = "{[2]=100}", int entry = kBlade) {
        return legend(id, entry, {.numbers = {{"enhance_level", 40}, {"equip_star", stars}}, .tables = {{"fixed_value", value}}});
    }
    // No showWnd is needed here: after these two calls the window is up, and slide() lets it
    // arrive.
    void open(Item* piece) {
        frame()->loadWnd();
        frame()->setEquipInfoAndShow(Value(static_cast<Object*>(piece)));
        slide();
    }
    // Materials of the first steps: star dust at quality 102, iron ore at 101.
    void materials(int dust, int ore, double dustQuality = 102) {
        owned(900, kDust, {.numbers = {{"equip_quality", dustQuality}}, .store = itemRefStore::Material, .count = dust});
        owned(901, kOre, {.numbers = {{"equip_quality", 101}}, .store = itemRefStore::Material, .count = ore});
    }
};

// The present bonus is divided out before the next one goes in. Without stars the factor is 1, so
// 100 becomes 100 * 1.2 = 120 and 5.00% becomes 6.00%. With two stars 260 / 1.3 = 200 is the bare
// value, and 200 * 1.45 = 290.
TEST_F(EquipAddStarFrameTest, TheUpperRowScalesTheValuesByTheNextStarsBonus) {
    hero(45, 100000);
    struct Case {
        const char* what;
        int entry;
        double stars;
        const char* value;
        const char* now;
        const char* next;
    };
    const Case cases[] = {
        {"no stars: the bonus of row 0 (0.2)", kBlade, 0, "{[2]=100}", "Attack+100 ", "Attack+120 "},
        {"shoes: 5.00% and 6.00%", kBoots, 0, "{[12]=0.05}", "Speed+5.00% ", "Speed+6.00% "},
        {"two stars: 1.45 over 1.3", kBlade, 2, "{[2]=260}", "Attack+260 ", "Attack+290 "},
    };
    int id = 70;
    for (const Case& k : cases) {
        open(star(++id, k.stars, k.value, k.entry));
        EXPECT_EQ(text("EquipAddStarFrame/downCard_attr"), k.now) << k.what;
        EXPECT_EQ(text("EquipAddStarFrame/upCard_attr"), k.next) << k.what;
        EXPECT_EQ(text("EquipAddStarFrame/downCard_starNum"), std::to_string(static_cast<int>(k.stars))) << k.what;
        EXPECT_EQ(text("EquipAddStarFrame/upCard_starNum"), std::to_string(static_cast<int>(k.stars) + 1)) << k.what;
        frame()->hideWnd();
    }
}

// The first step takes 2 dust, 50 powder and 1000 coins. Each case leaves one need open and some
// later ones too, which shows that the checks stop at the first shortfall. The last case holds
// exactly those amounts and must pass.
TEST_F(EquipAddStarFrameTest, StartReportsOneShortfallInOrderAndSendsOtherwise) {
    struct Case {
        const char* what;
        int dust;
        double powder, cash;
        const char* tip;
        int64_t guideEntry;  // 0: no guide
        bool mark;
    };
    const Case cases[] = {
        {"materials and powder short: the material tip alone", 1, 0, 100000, "MATERIAL_NOT_ENOUGH", 0, false},
        {"powder and coins short: the powder guide alone", 5, 0, 0, nullptr, equip_items::PowderBox, true},
        {"coins short: the coins guide and the tip", 5, 1000, 0, "DO_NOT_HAVE_ENOUGH_MONEY", equip_items::Coins, false},
        {"exactly what the step takes", 2, 50, 1000, nullptr, 0, false},
    };
    int id = 100;
    for (const Case& k : cases) {
        hero(45, k.cash, 100, k.powder);
        materials(k.dust, 0);
        // The powder case leaves the mark set, and the coins case after it expects none, so it is
        // cleared for each case.
        frame()->needToUse = false;
        open(star(++id, 0));
        const int tipsBefore = static_cast<int>(tagTexts().size());
        const int sentBefore = sentCount(opCodes::C2G_EQUIP_ADD_STAR);
        ASSERT_TRUE(tap("EquipAddStarFrame/start").ok) << k.what;
        EXPECT_EQ(static_cast<int>(tagTexts().size()) - tipsBefore, k.tip ? 1 : 0) << k.what;
        if (k.tip) {
            // This is a total over the test, not a difference. It holds because no two cases
            // expect the same tip.
            EXPECT_EQ(tips(k.tip), 1) << k.what;
        }
        EXPECT_EQ(guideShown(), k.guideEntry != 0) << k.what;
        if (k.guideEntry) {
            EXPECT_EQ(guideRequest().get(2).toInteger(), k.guideEntry) << k.what;
            if (k.guideEntry == equip_items::PowderBox) {
                EXPECT_EQ(guideRequest().get(3).toInteger(), 100);
            }
            // The mark is read after the guide has closed, so closing it must not clear the mark.
            closeGuide();
        }
        EXPECT_EQ(frame()->needToUse, k.mark) << k.what;
        // A request goes out only when neither a tip nor a guide was due; the coins case has both.
        const bool sends = !k.tip && !k.guideEntry;
        EXPECT_EQ(sentCount(opCodes::C2G_EQUIP_ADD_STAR) - sentBefore, sends ? 1 : 0) << k.what;
        if (sends) {
            EXPECT_EQ(lastSent(opCodes::C2G_EQUIP_ADD_STAR).get("itemId").toInteger(), id);
        }
        frame()->hideWnd();
    }
}

// The cell's count and its tap follow different rules. Three dust of quality 101 are shown as
// "3/2", yet the step asks for quality 102, so the tap leads to the guide. With the same three at
// 102 the tap opens nothing.
TEST_F(EquipAddStarFrameTest, ACellLeadsToTheGuideUnlessItsQualityIsHeld) {
    hero(45, 100000);
    materials(3, 0, 101);
    open(star(71, 0));
    EXPECT_EQ(text("EquipAddStarFrame/cell1_count"), "3/2") << "every quality counts";
    ASSERT_TRUE(tap("EquipAddStarFrame/cell1_icon").ok);
    ASSERT_TRUE(guideShown()) << "held only at another quality";
    EXPECT_EQ(guideRequest().get(2).toInteger(), kDust);
    EXPECT_EQ(guideRequest().get(3).toInteger(), 102);
    closeGuide();

    materials(3, 0, 102);
    ASSERT_TRUE(tap("EquipAddStarFrame/cell1_icon").ok);
    EXPECT_FALSE(guideShown());
}

// Box 50 comes before any shortfall and is only kept. Box 51 comes after it, and its message
// carries the total of both stacks, 1 + 2 = 3. The mark is then spent, so box 52 sends nothing
// more.
TEST_F(EquipAddStarFrameTest, TheFirstPowderBoxAfterAPowderShortfallOpensEveryBoxHeld) {
    hero(45, 100000, 100, 0);
    materials(5, 0);
    gainBox(50, 1);
    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_USE), 0) << "no shortfall yet";
    open(star(71, 0));
    ASSERT_TRUE(tap("EquipAddStarFrame/start").ok);
    ASSERT_TRUE(guideShown());
    EXPECT_FALSE(frame()->isVisible()) << "the guide hides the window";
    gainBox(51, 2);
    ASSERT_EQ(sentCount(opCodes::C2G_ITEM_USE), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_USE).get("id").toInteger(), 51);
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_USE).get("count").toInteger(), 3) << "both stacks";
    gainBox(52, 1);
    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_USE), 1) << "later boxes wait for the next shortfall";
}

TEST_F(EquipAddStarFrameTest, FewerMaterialsHideTheSurplusCellsAndTheCapShowsNoCost) {
    hero(45, 100000);
    materials(9, 9);
    open(star(71, 1));
    EXPECT_TRUE(visible("EquipAddStarFrame/cell2"));
    // Two cells of 108 with 56 between, centred in the 600-point panel.
    EXPECT_FLOAT_EQ(control("EquipAddStarFrame/cell1")->x(), 164);
    // The two cells with their gap take 108 + 56 + 108 = 272, so the row starts at (600 - 272) / 2
    // = 164, and the second cell lies 164 further on.
    EXPECT_FLOAT_EQ(control("EquipAddStarFrame/cell2")->x(), 328);
    EXPECT_EQ(text("EquipAddStarFrame/rateNum"), "80%");
    snapshotIfRequested("EquipAddStarFrame_cost");
    const std::string before = text("EquipAddStarFrame/powderNum");
    updateHero(Value::record({{"legend_powder", 4321}}));
    EXPECT_NE(text("EquipAddStarFrame/powderNum"), before);
    EXPECT_NE(text("EquipAddStarFrame/powderNum").find("4321"), std::string::npos) << "the powder held follows the hero";
    // The step from three stars needs one material. The open window refreshes from the delivered
    // piece, and the second cell is hidden for later use.
    star(71, 3);
    EXPECT_TRUE(visible("EquipAddStarFrame/cell1"));
    EXPECT_FALSE(visible("EquipAddStarFrame/cell2"));
    EXPECT_EQ(frame()->cellsMade, 2) << "cells are kept";

    // Four stars are the cap here, so there is no next step to compare or pay for. The start
    // button can still be tapped, but it gives neither a request nor a tip.
    star(71, 4);
    EXPECT_FALSE(visible("EquipAddStarFrame/upCard"));
    EXPECT_TRUE(visible("EquipAddStarFrame/maxLabel"));
    EXPECT_FALSE(visible("EquipAddStarFrame/costLine"));
    EXPECT_FALSE(visible("EquipAddStarFrame/cell1"));
    EXPECT_EQ(text("EquipAddStarFrame/rateNum"), "0%");
    ASSERT_TRUE(tap("EquipAddStarFrame/start").ok);
    EXPECT_EQ(sentCount(opCodes::C2G_EQUIP_ADD_STAR), 0);
    EXPECT_TRUE(tagTexts().empty());
    snapshotIfRequested("EquipAddStarFrame_cap");

    // The parts hidden at the cap must be shown again by the refresh itself, since the window was
    // not reopened in between.
    star(71, 0);
    EXPECT_TRUE(visible("EquipAddStarFrame/upCard")) << "below the cap again";
    EXPECT_TRUE(visible("EquipAddStarFrame/arrow"));
    ASSERT_TRUE(tap("EquipAddStarFrame/return").ok);
    EXPECT_TRUE(frame()->isVisible()) << "it slides out first";
    // The window stays visible while it slides out and is hidden only at the end; 240 ms are
    // enough for that.
    frames(12, 20);
    EXPECT_FALSE(frame()->isVisible());
}

}  // namespace
}  // namespace rpg::test
