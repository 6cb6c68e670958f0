/*
 * Drives the gem composing window through taps and checks what comes out of them. A test usually
 * sets up the hero's coins and the stones held, opens the window, taps controls by their path, and
 * then reads the window's fields, the texts on screen or the requests sent. Opening goes through
 * showWnd and then slide. Messages and tips pile up during a test, so a loop has to clear them or
 * count from a starting value.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Format.h"
#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/Widgets.h"
#include "game/logic/OpCodes.h"
#include "game/logic/systems/EquipUpgrade.h"
#include "game/ui/Item/EquipMake/GemComposeFrame.h"
#include "game/ui/Item/WorkshopFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// The first guard stone composes with 500 coins and three of itself.
constexpr int kGuardFunds = 500, kGuardNeed = 3;

// The helpers look the window and its cells up anew on each call, so no test holds on to a cell
// from an earlier show.
class GemComposeFrameTest : public WorkshopFixture {
protected:
    GemComposeFrame* frame() { return window<GemComposeFrame>("GemComposeFrame"); }
    void open() {
        frame()->showWnd();
        slide();
    }
    // The suffix picks one part of a level's cell: "_icon" and "_count" give the picture and the
    // amount, and the empty default gives the cell itself, whose alpha tells a held level from a
    // missing one.
    ui::Control* cell(int i, const char* part = "") { return frame()->mElemList[GemComposeFrame::levelName(i) + part]; }
    ui::Control* kind(int k) { return frame()->mElemList[GemComposeFrame::kindName(k)]; }
};

TEST_F(GemComposeFrameTest, ComposingChecksCoinsFirstThenTheMaterials) {
    struct Case {
        const char* what;
        double cash;
        int held;
        bool all;
        const char* tip;      // nullptr: sent
        int64_t guideEntry;   // 0: no guide
    };
    // The rows sit right on the limits. 500 coins and 3 stones must pass, so the checks have to
    // accept equality. With 499 coins and 2 stones both checks would fail, yet only the coin tip
    // and the guide for coins may appear, which fixes the order of the checks. The last row has
    // the coins but 2 stones, so the guide must ask for the stone itself.
    const Case cases[] = {
        {"coins and stones exactly enough", kGuardFunds, kGuardNeed, false, nullptr, 0},
        {"the same for all at once", kGuardFunds, kGuardNeed, true, nullptr, 0},
        {"both short: the coins alone", kGuardFunds - 1, kGuardNeed - 1, false, "DO_NOT_HAVE_ENOUGH_MONEY", equip_items::Coins},
        {"stones short", kGuardFunds, kGuardNeed - 1, true, "MATERIAL_NOT_ENOUGH", kGuard1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearSent();
        hero(30, c.cash);
        stone(801, kGuard1, c.held);
        open();
        // Tips are counted over the whole test, not per row, so each row remembers the counts
        // before its tap and compares differences afterwards.
        const int money = tips("DO_NOT_HAVE_ENOUGH_MONEY"), short_ = tips("MATERIAL_NOT_ENOUGH");
        ASSERT_TRUE(tap(c.all ? "GemComposeFrame/composeAll" : "GemComposeFrame/composeOne").ok);
        const int id = c.all ? opCodes::C2G_EQUIP_STONE_COMPOUNDS_ALL : opCodes::C2G_EQUIP_STONE_COMPOUNDS;
        // Both requests are added up so that a tap sending the wrong one, or both, is noticed;
        // lastSent(id) below then tells which of the two went out.
        EXPECT_EQ(sentCount(opCodes::C2G_EQUIP_STONE_COMPOUNDS) + sentCount(opCodes::C2G_EQUIP_STONE_COMPOUNDS_ALL),
                  c.tip ? 0 : 1);
        if (!c.tip) {
            EXPECT_EQ(lastSent(id).get("entryId").toInteger(), kGuard1);
        }
        const int moneyTips = tips("DO_NOT_HAVE_ENOUGH_MONEY") - money, shortTips = tips("MATERIAL_NOT_ENOUGH") - short_;
        // The sum allows a single tip in a failing row, and the check after it makes sure that it
        // is the right one.
        EXPECT_EQ(moneyTips + shortTips, c.tip ? 1 : 0);
        if (c.tip) {
            EXPECT_EQ(std::string(c.tip) == "MATERIAL_NOT_ENOUGH" ? shortTips : moneyTips, 1);
        }
        EXPECT_EQ(guideShown(), c.guideEntry != 0);
        if (c.guideEntry) {
            EXPECT_EQ(guideRequest().get(2).toInteger(), c.guideEntry);
            // A guide left open would still count as shown in the next row, so it is closed here.
            closeGuide();
        }
        frame()->hideWnd();
    }
}

TEST_F(GemComposeFrameTest, TheGridShowsTheHeldLevelsAndThePanelTheChosenOne) {
    hero(30, 12345);
    // Only level 2 is held, which gives one grid with both looks: level 1 faded with a red "none",
    // level 2 opaque with its count of 5.
    stone(811, kGuard2, 5);
    open();
    EXPECT_EQ(cell(1)->alpha(), 128);
    EXPECT_EQ(cell(1, "_icon")->image(), "item_60130") << "every level shows the kind's icon";
    EXPECT_NE(text("GemComposeFrame/hint2").find(Localize_cns("COMPOSE_GEMS_TIPS")), std::string::npos);
    EXPECT_EQ(cell(1, "_count")->title(), Localize_cns("NONE"));
    EXPECT_EQ(cell(2)->alpha(), 255);
    EXPECT_EQ(cell(2, "_count")->title(), format(Localize_cns("CAMPAIGN_EXCITE_ITEM_NUM"), 5));
    EXPECT_TRUE(cell(1, "_count")->titleColor() == ui::colorByName("red"));
    EXPECT_TRUE(cell(2, "_count")->titleColor() == ui::colorByName("ublack"));
    EXPECT_EQ(text("GemComposeFrame/levelLine"), "Lv.1==>Lv.2");
    EXPECT_EQ(text("GemComposeFrame/cashNum"), "12345");
    ASSERT_TRUE(tap("GemComposeFrame/level2_icon").ok);
    EXPECT_EQ(text("GemComposeFrame/levelLine"), "Lv.2==>Lv.3");
    EXPECT_EQ(text("GemComposeFrame/rateLine"), Localize_cns("SUCCESS_RATE") + ":95%");
    EXPECT_EQ(text("GemComposeFrame/srcCount"), format(Localize_cns("CAMPAIGN_EXCITE_ITEM_NUM"), 5));
    // Going back to level 1 shows that the panel follows each tap and not just the first change.
    // Level 2 is then chosen once more for the snapshot.
    ASSERT_TRUE(tap("GemComposeFrame/level1_icon").ok);
    EXPECT_EQ(text("GemComposeFrame/levelLine"), "Lv.1==>Lv.2") << "the first level is chosen again";
    ASSERT_TRUE(tap("GemComposeFrame/level2_icon").ok);
    snapshotIfRequested("GemComposeFrame");

    // The top level composes into nothing: the label, and the buttons do nothing.
    ASSERT_TRUE(tap("GemComposeFrame/level10_icon").ok);
    EXPECT_TRUE(control("GemComposeFrame/tooHigh")->isVisible());
    EXPECT_FALSE(control("GemComposeFrame/costPanel")->isVisible());
    ASSERT_TRUE(tap("GemComposeFrame/composeOne").ok);
    ASSERT_TRUE(tap("GemComposeFrame/composeAll").ok);
    EXPECT_EQ(sentCount(opCodes::C2G_EQUIP_STONE_COMPOUNDS) + sentCount(opCodes::C2G_EQUIP_STONE_COMPOUNDS_ALL), 0);
    // The test holds no level 10 stone, so a material check could have raised a tip here. An empty
    // list shows that the buttons stay silent as well as sending nothing.
    EXPECT_TRUE(tagTexts().empty());
}

TEST_F(GemComposeFrameTest, AnotherKindRaisesItsButtonAndStartsAtLevelOneAndIsKeptForTheNextShow) {
    hero(30, 1000);
    open();
    // Kind 3 is not chosen yet, so its height serves as the resting height for the whole row. A
    // raised button has the smaller y, because y grows downwards.
    const float low = kind(3)->pos().y;
    EXPECT_EQ(kind(1)->pos().y, low - GemComposeFrame::kRaise) << "the chosen kind stands raised";
    // Level 4 differs from the starting level 1, so a needless reset by the tap on kind 1 would
    // show up in selectToUpdate.
    ASSERT_TRUE(tap("GemComposeFrame/level4_icon").ok);
    ASSERT_TRUE(tap("GemComposeFrame/kind1").ok);
    EXPECT_EQ(frame()->selectToUpdate, 4) << "the kind already chosen changes nothing";

    ASSERT_TRUE(tap("GemComposeFrame/kind3").ok);
    EXPECT_EQ(frame()->currentSelected, opItemSubType::ITEM_SUB_TYPE_EQUIP_SPEED_STONE);
    EXPECT_EQ(frame()->selectToUpdate, 1);
    EXPECT_EQ(kind(3)->pos().y, low - GemComposeFrame::kRaise);
    EXPECT_EQ(kind(1)->pos().y, low);
    EXPECT_EQ(cell(7, "_icon")->image(), "item_60100");
    EXPECT_EQ(frame()->currentItemEntry, kSwift1);

    // Choosing level 5 before hiding separates the two rules: the next show keeps the kind but
    // goes back to level 1.
    ASSERT_TRUE(tap("GemComposeFrame/level5_icon").ok);
    frame()->hideWnd();
    open();
    EXPECT_EQ(frame()->currentSelected, opItemSubType::ITEM_SUB_TYPE_EQUIP_SPEED_STONE);
    EXPECT_EQ(frame()->selectToUpdate, 1);
    EXPECT_EQ(frame()->currentItemEntry, kSwift1);
}

TEST_F(GemComposeFrameTest, TheArrowsScrollTheMenuBetweenItsEnds) {
    open();
    auto* menu = dynamic_cast<ui::ScrollArea*>(control("GemComposeFrame/menu"));
    ASSERT_TRUE(tap("GemComposeFrame/leftArrow").ok);
    EXPECT_EQ(frame()->menuPos, 0);
    // Twenty taps are meant to run past the end of the menu, so menuPos must stop at kMenuEnd.
    for (int k = 0; k < 20; ++k) ASSERT_TRUE(tap("GemComposeFrame/rightArrow").ok);
    EXPECT_EQ(frame()->menuPos, GemComposeFrame::kMenuEnd);
    // menuPos jumps to the target at the tap, while the real scroll position follows over some
    // frames. The frames here let it arrive before the two are compared.
    frames(15, 20);
    EXPECT_EQ(menu->scrollPos().x, GemComposeFrame::kMenuEnd);
    ASSERT_TRUE(tap("GemComposeFrame/leftArrow").ok);
    EXPECT_EQ(frame()->menuPos, GemComposeFrame::kMenuEnd - GemComposeFrame::kMenuStep);
    EXPECT_TRUE(menu->isScrolling()) << "animated";
}

TEST_F(GemComposeFrameTest, LongPressingALevelAndTappingTheIconsShowTheirStones) {
    open();
    // The test itself adds no stones, so the long press has to work on a level that it never
    // supplied.
    ASSERT_TRUE(ui::testing::press(cell(3, "_icon"), 700).ok);
    frames(12, 20);
    ASSERT_NE(ItemSystem::getInstance()->shownItem(), nullptr);
    EXPECT_EQ(ItemSystem::getInstance()->shownItem()->getEntryId(), kGuard3);
    hint()->hideWnd();
    ASSERT_TRUE(tap("GemComposeFrame/dstIcon").ok);
    // This also shows that the long press did not choose level 3; otherwise the result icon would
    // stand for level 4.
    EXPECT_EQ(ItemSystem::getInstance()->shownItem()->getEntryId(), kGuard2) << "level 1 composes into level 2";
}

TEST_F(GemComposeFrameTest, ClosingPopsBackToTheWindowThatPushedIt) {
    hero(40, 1000);
    auto* hub = window("EquipMakeFrame");
    hub->showWnd();
    // The window is pushed from the hub, not shown directly, because the return button can only
    // lead back to a window that pushed it. Each slide lets the change of windows finish before
    // the next step.
    hub->pushShowWnd("GemComposeFrame");
    slide();
    ASSERT_TRUE(tap("GemComposeFrame/return").ok);
    slide();
    EXPECT_FALSE(frame()->isVisible());
    EXPECT_TRUE(hub->isVisible());
}

}  // namespace
}  // namespace rpg::test
