/*
 * Puts pieces in the equipment store, shows the selector for one type of work, taps a grade tab
 * and checks the rows and what their buttons open. The type decides the title, the tabs, the
 * buttons' text and their level gate. The selector keeps the pieces of the chosen grade in list
 * and the ones it displays in show_list; a place in the latter, counted from 1, gives the names of
 * a row's controls. Rows are revealed over time, so the tests run frames after a tap.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/EventDefine.h"
#include "game/ui/Item/EquipMake/EquipAddGemFrame.h"
#include "game/ui/Item/EquipMake/EquipAddStarFrame.h"
#include "game/ui/Item/EquipMake/EquipChangeAttributeChoiceFrame.h"
#include "game/ui/Item/EquipMake/EquipChangeAttributeFrame.h"
#include "game/ui/Item/EquipMake/EquipIntensifyFrame.h"
#include "game/ui/Item/EquipMake/EquipPromoteFrame.h"
#include "game/ui/Item/EquipMake/EquipResetAttributeFrame.h"
#include "game/ui/Item/WorkshopFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

constexpr int kDuskGown = 5303;  // grade 3, clothes

class EquipChangeAttributeFrameTest : public WorkshopFixture {
protected:
    void SetUp() override {
        WorkshopFixture::SetUp();
        hero(40, 100000);
    }
    EquipChangeAttributeFrame* selector() { return window<EquipChangeAttributeFrame>("EquipChangeAttributeFrame"); }
    // Time passes in steps of 50 ms: the default gives 12 frames, and 0 returns before any frame
    // has run.
    void open(int64_t type, int ms = 600) {
        selector()->setWndTypeAndShow(Value(type));
        frames(ms / 50, 50);
    }
    std::vector<int64_t> listedIds() {
        std::vector<int64_t> ids;
        for (const Value& v : selector()->show_list) ids.push_back(Item::from(v)->getId());
        return ids;
    }
    std::string row(int i, const char* part) { return "EquipChangeAttributeFrame/window" + std::to_string(i) + "_" + part; }
    // Counts only up to the length of show_list, so a control past the end of the list does not
    // matter. The null check covers a row that has no control yet.
    int visibleRows() {
        int n = 0;
        for (int i = 1; i <= static_cast<int>(selector()->show_list.size()); ++i)
            if (ui::Control* r = selector()->mElemList[EquipChangeAttributeFrame::rowName(i)]; r && r->isVisible()) ++n;
        return n;
    }
    std::string countText() { return text("EquipChangeAttributeFrame/count"); }
};

// Worn 18 leads in spite of its level 10. Then come 14 at level 50, the level 30 pieces 13, 12 and
// 11, and 15 at level 1. Within level 30 the boots go before the blades, and score 200 before 100.
TEST_F(EquipChangeAttributeFrameTest, WornPiecesComeFirstEachGroupByLevelTypeAndScore) {
    piece(11, kBlade, 30, 103, 100);
    piece(12, kBlade, 30, 103, 200);
    piece(13, kBoots, 30, 104);
    piece(14, kDuskGown, 50);
    legend(15, kBlade);  // no level: counts as 1
    piece(16, kBlade, 60, 102);                                  // below the top qualities
    piece(17, kGown, 60);                                        // grade 2
    worn(18, kBlade, 10);
    open(EquipChangeAttributeFrame::Intensify);
    ASSERT_TRUE(tap("EquipChangeAttributeFrame/menu3").ok);
    frames(12, 50);
    EXPECT_EQ(listedIds(), (std::vector<int64_t>{18, 14, 13, 12, 11, 15}));
    // Eight pieces less the grade 2 gown leave 7 here; show_list also drops piece 16 for its
    // quality, hence the 6 of the count.
    EXPECT_EQ(selector()->list.size(), 7u) << "the quality filter is the show list's";
    EXPECT_EQ(text(row(1, "owner")), GetDataRow("PetConfig", 12).get("Name").text() + Localize_cns("ZHUANGBEIING"));
    EXPECT_EQ(text(row(2, "owner")), "");
    EXPECT_EQ(text(row(6, "rank")), Localize_cns("QIANGHUADENGJI") + ":1");
    EXPECT_EQ(control(row(3, "image_quality"))->image(), GetItemQualityImageNameByEntryId(kBoots).image);
    EXPECT_EQ(countText(), "6/100");
    EXPECT_EQ(control("EquipChangeAttributeFrame/menu3")->font(), "ht_24_cc_stroke_saddlebrown_Y10") << "the chosen tab";
    EXPECT_EQ(control("EquipChangeAttributeFrame/menu1")->font(), "ht_24_cc_stroke_ublack_Y10");
    snapshotIfRequested("EquipChangeAttributeFrame_intensify");

    // The first tab, and a grade with nothing of the top qualities.
    ASSERT_TRUE(tap("EquipChangeAttributeFrame/menu1").ok);
    frames(2, 50);
    EXPECT_TRUE(listedIds().empty());
    EXPECT_EQ(countText(), "0/100");
    EXPECT_EQ(dynamic_cast<ui::ScrollArea*>(control("EquipChangeAttributeFrame/list"))->contentSize().h, 500);
}

TEST_F(EquipChangeAttributeFrameTest, ALongerListMakesRowsPastThePageAndTheCountFollows) {
    for (int k = 0; k < 101; ++k) piece(1000 + k, kGown, 10 + k % 7);
    open(EquipChangeAttributeFrame::Wash);
    ASSERT_TRUE(tap("EquipChangeAttributeFrame/menu2").ok);
    frames(3, 50);
    // Three frames are too few to reveal 101 rows, yet the count and the content height, 101 * 115
    // = 11615, are already those of the whole list.
    EXPECT_EQ(countText(), "101/101");
    EXPECT_EQ(selector()->beibaomax, 101);
    EXPECT_EQ(dynamic_cast<ui::ScrollArea*>(control("EquipChangeAttributeFrame/list"))->contentSize().h, 101 * 115);
    ASSERT_NE(control(row(101, "name")), nullptr) << "the last row is made when asked for";
    ASSERT_TRUE(tap("EquipChangeAttributeFrame/menu1").ok);
    frames(2, 50);
    EXPECT_EQ(countText(), "0/101") << "the count's second number stays grown";
}

// Add star (4) needs enhance level 40 and promotion (6) needs 50, so each is tried just below and
// at its limit; intensify (2) works from level 1. A refused row also shows its level in red with a
// note behind it.
TEST_F(EquipChangeAttributeFrameTest, AddStarAndPromotionGateTheirButtonsByEnhanceLevel) {
    struct Case {
        int64_t type;
        double level;
        bool enabled;
    };
    const Case cases[] = {{4, 39, false}, {4, 40, true}, {6, 49, false}, {6, 50, true}, {2, 1, true}};
    int id = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " at " + std::to_string(static_cast<int>(c.level)));
        // Row 1 must be this round's piece. Rows go by level, so without the clear the last case,
        // level 1, would read the level 50 blade of the case before.
        ItemSystem::getInstance()->getStore(itemRefStore::Equip)->clear();
        piece(++id, kBlade, c.level);
        open(c.type);
        if (c.type != 6) {
            ASSERT_TRUE(tap("EquipChangeAttributeFrame/menu3").ok);
            frames(4, 50);
        }
        ui::Control* button = control(row(1, "xilian_btn"));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isEnabled(), c.enabled);
        const std::string rank = Localize_cns("QIANGHUADENGJI") + ":" + std::to_string(static_cast<int>(c.level));
        EXPECT_EQ(text(row(1, "rank")), c.enabled ? rank : rank + "(" + Localize_cns("PET_EQUIPMENT_TIPS5") + ")");
        EXPECT_TRUE(control(row(1, "rank"))->titleColor() == ui::colorByName(c.enabled ? "ublack" : "red"));
        selector()->hideWnd();
    }
}

// Without the tab bar the list sits at y 100, and at 140 once the bar is back. The gown has the
// same level as the blade but is grade 2, so promotion leaves it out.
TEST_F(EquipChangeAttributeFrameTest, PromotionListsTheTopGradeWithoutTabsAndOtherTypesGetThemBack) {
    piece(41, kBlade, 55);
    piece(42, kGown, 55);
    open(EquipChangeAttributeFrame::Promote);
    EXPECT_FALSE(control("EquipChangeAttributeFrame/tabBar")->isVisible());
    EXPECT_EQ(listedIds(), std::vector<int64_t>{41});
    EXPECT_EQ(control("EquipChangeAttributeFrame/list")->pos().y, 100);
    EXPECT_EQ(text("EquipChangeAttributeFrame/title"), Localize_cns("SHEN_ZHUANG_GAI_ZAO"));
    snapshotIfRequested("EquipChangeAttributeFrame_promote");
    selector()->hideWnd();

    // The same window serves both types, so this show has to undo what promotion changed, and it
    // starts on the first tab.
    open(EquipChangeAttributeFrame::AddStone);
    EXPECT_TRUE(control("EquipChangeAttributeFrame/tabBar")->isVisible());
    EXPECT_EQ(selector()->show_type, 1);
    EXPECT_EQ(control("EquipChangeAttributeFrame/list")->pos().y, 140);
    EXPECT_EQ(text("EquipChangeAttributeFrame/hint"), "") << "the stones have no hint";
}

// A tap on a tab starts the reveal afresh. Piece 54 arrives while it runs: show_list has 4 entries
// at once, but the fourth row still waits for its turn.
TEST_F(EquipChangeAttributeFrameTest, RowsAreRevealedOneEvery50MsAndAnUpdateRefillsInPlace) {
    piece(51, kGown, 20);
    piece(52, kGown, 21);
    piece(53, kGown, 22);
    open(EquipChangeAttributeFrame::Wash, 0);
    frames(5, 50);  // the window slides in first
    ASSERT_TRUE(tap("EquipChangeAttributeFrame/menu2").ok);
    EXPECT_LE(visibleRows(), 1);
    frames(1, 50);
    const int early = visibleRows();
    EXPECT_GE(early, 1);
    EXPECT_LT(early, 3);
    piece(54, kGown, 23);  // an ITEM_UPDATE during the reveal
    EXPECT_EQ(selector()->show_list.size(), 4u);
    frames(5, 50);
    EXPECT_EQ(visibleRows(), 4) << "the reveal goes on to the new length";
    // Zero means that no reveal is running. The timers themselves are counted too, since the field
    // could be cleared while a timer ran on.
    EXPECT_EQ(selector()->timer, 0);
    EXPECT_EQ(timersOf(selector()), 0);

    // A hide during a reveal stops it.
    ASSERT_TRUE(tap("EquipChangeAttributeFrame/menu2").ok);
    EXPECT_NE(selector()->timer, 0);
    selector()->hideWnd();
    EXPECT_EQ(selector()->timer, 0);
    EXPECT_EQ(timersOf(selector()), 0);
}

// A new type on a visible selector changes curWndType at once but leaves the button text and the
// tab alone. Piece 62 brings the item update that refills the rows, and at level 46 it also takes
// row 1.
TEST_F(EquipChangeAttributeFrameTest, ATypeSetWhileShownWaitsForTheNextRefill) {
    piece(61, kBlade, 45);
    open(EquipChangeAttributeFrame::Intensify);
    ASSERT_TRUE(tap("EquipChangeAttributeFrame/menu3").ok);
    frames(3, 50);
    selector()->setWndTypeAndShow(Value(EquipChangeAttributeFrame::AddStar));
    EXPECT_EQ(selector()->curWndType, EquipChangeAttributeFrame::AddStar);
    EXPECT_EQ(text(row(1, "xilian_btn")), Localize_cns("EQUIP_INTENSIFY_TIPS3"));
    EXPECT_EQ(selector()->show_type, 3) << "not shown again";
    piece(62, kBlade, 46);
    EXPECT_EQ(text(row(1, "xilian_btn")), Localize_cns("ADD_STAR"));
    EXPECT_EQ(text("EquipChangeAttributeFrame/title"), Localize_cns("EQUIP_ADD_STAR"));
}

// Level 55 passes the limits of 40 and 50, so one blade serves all six types. held is a function
// so that the window's piece is read after the tap, and the comparison with p asks for the very
// same Item, not an equal one.
TEST_F(EquipChangeAttributeFrameTest, EachTypesButtonOpensItsWindowWithThePiece) {
    Item* p = piece(71, kBlade, 55);
    struct Case {
        int64_t type;
        const char* window;
        std::function<Item*()> held;
    };
    const Case cases[] = {
        {1, "EquipChangeAttributeChoiceFrame", [&] { return window<EquipChangeAttributeChoiceFrame>("EquipChangeAttributeChoiceFrame")->item.get(); }},
        {2, "EquipIntensifyFrame", [&] { return window<EquipIntensifyFrame>("EquipIntensifyFrame")->equipInfo.get(); }},
        {3, "EquipResetAttributeFrame", [&] { return window<EquipResetAttributeFrame>("EquipResetAttributeFrame")->item.get(); }},
        {4, "EquipAddStarFrame", [&] { return window<EquipAddStarFrame>("EquipAddStarFrame")->piece.get(); }},
        {5, "EquipAddGemFrame", [&] { return window<EquipAddGemFrame>("EquipAddGemFrame")->piece.get(); }},
        {6, "EquipPromoteFrame", [&] { return window<EquipPromoteFrame>("EquipPromoteFrame")->item.get(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        open(c.type);
        if (c.type != 6) {
            ASSERT_TRUE(tap("EquipChangeAttributeFrame/menu3").ok);
            frames(3, 50);
        }
        ASSERT_TRUE(tap(row(1, "xilian_btn")).ok);
        frames(12, 20);
        EXPECT_TRUE(wm().isVisible(c.window));
        EXPECT_EQ(c.held(), p);
        EXPECT_TRUE(selector()->isVisible()) << "the selector stays beneath";
        window(c.window)->hideWnd();
        // Closed before the next round, because a type set while the selector is shown would not
        // refill the rows.
        selector()->hideWnd();
    }
    // The icon opens the tips of the row's piece.
    open(EquipChangeAttributeFrame::Wash);
    ASSERT_TRUE(tap("EquipChangeAttributeFrame/menu3").ok);
    frames(3, 50);
    ASSERT_TRUE(tap(row(1, "image")).ok);
    frames(12, 20);
    EXPECT_EQ(ItemSystem::getInstance()->shownItem(), p);
}

}  // namespace
}  // namespace rpg::test
