/*
 * Tests the stone window from GemFixture's world of three pets and five stones: slot cells, stone
 * rows, activation, unlocking by book, pet selection and the carousel. State goes in as server
 * answers through the fixture's helpers, and the window is read back as short strings for its
 * cells and rows or as sent messages. A tap does not change a slot or a lock by itself; that waits
 * for the pet update or the hero record delivered afterwards. The window keeps its tab, and can
 * keep a pending book, while it is hidden, so the tests choose the tab and pet they need after
 * opening.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Format.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Colors.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/messages/MagicStoneMessages.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/GemSlots.h"
#include "game/ui/Item/FunTipsFrame.h"
#include "game/ui/Pet/SubordinateInfoFrame.h"
#include "engine/StoreSdk.h"
#include "launch/LaunchInit.h"
#include "launch/SdkHelper.h"
#include "support/Snapshot.h"
#include "game/ui/Gem/GemFixture.h"

namespace rpg::test {
namespace {

class GemInlayFrameTest : public GemFixture {
protected:
    // A slot cell as "frame|icon|lock text", "-" when the cell is hidden.
    std::string cell(int i) {
        // The frame stands for the whole cell: when it is hidden, the icon and lock text are not
        // looked at.
        if (!shown(gems(), GemInlayFrame::cellPart(i, "Frame"))) return "-";
        std::string text = in(gems(), GemInlayFrame::cellPart(i, "Frame"))->image() + "|" +
                           in(gems(), GemInlayFrame::cellPart(i, "Icon"))->image();
        // An open empty slot reads "kuang_1|". A locked one reads "kuang_1||" and the lock text,
        // the two bars standing around the missing icon.
        if (shown(gems(), GemInlayFrame::cellPart(i, "Suo"))) text += "|" + rich(gems(), GemInlayFrame::cellPart(i, "LockText"));
        return text;
    }
    static std::string stoneTitle(const char* key) { return Localize_cns(key); }
    // Builds the string that GemFixture::rows() gives for a row whose button is enabled, such as
    // "7112:" + the text of GEN_TIPS27 + ":on". off() is the same for a disabled button.
    std::string on(int entry, const char* key) { return std::to_string(entry) + ":" + stoneTitle(key) + ":on"; }
    std::string off(int entry, const char* key) { return std::to_string(entry) + ":" + stoneTitle(key) + ":off"; }
};

// ---- the slots

TEST_F(GemInlayFrameTest, SlotCellsFollowTheSlotValues) {
    openGems();
    ASSERT_EQ(gems()->selectedEntry(), 301) << "the fox has the most intimacy";
    const auto green = gem_slots::lookOf(7110);
    // The expected lock text for level 3, the linkage level at which the fox's purple slot opens.
    const std::string level = [](int64_t l) { return format(Localize_cns("GEN_TIPS29"), l); }(3);
    EXPECT_EQ(cell(1), green.frame + "|" + green.icon) << "a stone entry: its frame and icon";
    EXPECT_EQ(cell(2), "kuang_1|") << "1: open and empty";
    EXPECT_EQ(cell(3), "kuang_1||" + level) << "below 1: locked, with the linkage level of the row naming purple";
    EXPECT_EQ(cell(4), "-") << "no key: no cell";
    snapshotIfRequested("GemInlayFrame_card");
    // A tap on a stone's icon shows the tips of the player's first stone of that entry.
    ASSERT_TRUE(tap("GemInlayFrame/" + GemInlayFrame::cellPart(1, "Icon")));
    // The slot holds the entry 7110 and no item id, so the tips have to look the stone up in the
    // store; there the first 7110 is the item with id 1.
    ASSERT_NE(ItemSystem::getInstance()->shownItem(), nullptr);
    EXPECT_EQ(ItemSystem::getInstance()->shownItem()->getId(), 1);
    window("ItemHintFrame")->hideWnd();
    // A tap anywhere on a row but its button shows that row's stone, through the texts over it.
    for (const char* part : {"icon", "name", "level", "desc"}) {
        SCOPED_TRACE(part);
        const ui::Rect r = in(gems(), GemInlayFrame::rowPart(2, part))->screenRect();
        // Tapping a point of the screen leaves it to the hit test which control gets the tap. A
        // text lying over the row that swallowed it would leave the tips hidden.
        ui::UiSystem::get().tap((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        ASSERT_TRUE(window("ItemHintFrame")->isVisible());
        EXPECT_EQ(ItemSystem::getInstance()->shownItem()->getId(), gems()->rowStone(2)->getId());
        window("ItemHintFrame")->hideWnd();
    }
    // The golem's purple slot is named by none of its linkage rows: level 0.
    gems()->setPetEntry(18030);
    EXPECT_EQ(cell(3), "kuang_1||" + format(Localize_cns("GEN_TIPS29"), 0));
    // A cell belongs to a colour and not to a running number: the golem's one slot is purple and
    // stands in cell 3, with the cells before it empty.
    for (int i : {1, 2, 4}) EXPECT_EQ(cell(i), "-") << i;
    // The shown cells stand as one centred group.
    gems()->setPetEntry(18000);
    const float a = in(gems(), GemInlayFrame::cellPart(1, "Frame"))->pos().x;
    const float b = in(gems(), GemInlayFrame::cellPart(2, "Frame"))->pos().x;
    // Two cells 88 wide and 120 apart make a group of 208. Centred on 320 it begins at 216, with
    // the second cell at 336.
    EXPECT_FLOAT_EQ(b - a, 120);
    EXPECT_FLOAT_EQ(a + (b + 88 - a) / 2, 320);
}

TEST_F(GemInlayFrameTest, TheUsableMarkShowsWhereAnOpenSlotHasAStoneOfItsColour) {
    openGems();
    EXPECT_FALSE(shown(gems(), GemInlayFrame::cellPart(1, "Mark"))) << "the green slot holds a stone";
    EXPECT_TRUE(shown(gems(), GemInlayFrame::cellPart(2, "Mark"))) << "open blue, blue stones held";
    // A purple stone, 7114, is in the store, so it is the lock alone that keeps the mark away.
    EXPECT_FALSE(shown(gems(), GemInlayFrame::cellPart(3, "Mark"))) << "locked";
}

// ---- the rows

TEST_F(GemInlayFrameTest, RowStatesAndTheirOrder) {
    // Checks which state wins when several could hold: in use comes before locked, and locked
    // before usable. A stone counts as unlocked when the hero's record holds exactly 1 for its
    // entry.
    struct Case {
        const char* what;
        std::string foxSlots;
        std::string unlockRecord;
        int tab;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"green: the stone in use, the locked one", "{[1100]=7110, [1101]=1}", "{}", 1,
         {off(7110, "GEN_TIPS28"), off(7112, "WEI_JIE_SUO")}},
        {"green, the book read: usable", "{[1100]=7110, [1101]=1}", "{[7112]=1}", 1,
         {off(7110, "GEN_TIPS28"), on(7112, "GEN_TIPS27")}},
        {"in use wins over locked", "{[1100]=7112, [1101]=1}", "{}", 1,
         {on(7110, "GEN_TIPS27"), off(7112, "GEN_TIPS28")}},
        {"an unlock value other than 1 is not unlocked", "{[1100]=1}", "{[7112]=2}", 1,
         {on(7110, "GEN_TIPS27"), off(7112, "WEI_JIE_SUO")}},
        {"blue: only blue stones, the purple one never", "{[1100]=7110, [1101]=1}", "{}", 2,
         {on(7111, "GEN_TIPS27"), off(7113, "WEI_JIE_SUO")}},
    };
    // The slots and the record change while the window is hidden, so the rows are checked as
    // opening builds them. The tab is tapped in each round because the window would otherwise come
    // back on the one chosen before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        slotsOf(501, 301, c.foxSlots);
        unlocked(c.unlockRecord);
        openGems();
        ASSERT_TRUE(tap("GemInlayFrame/tab" + std::to_string(c.tab)));
        EXPECT_EQ(rows(), c.rows);
        gems()->hideWnd();
    }
}

// A stone gained while the window shows joins the rows at once, its name in its quality's colour;
// a hide takes the frame and the hero's figure away.
TEST_F(GemInlayFrameTest, AStoneGainedWhileShownJoinsTheRowsAndAHideTakesTheFrameAndFigureAway) {
    // The actor count is taken before opening, so the figure shown by the window is the difference
    // to look for after the hide.
    const size_t actors = scene::Scene::get().actorCount();
    openGems();
    ASSERT_TRUE(tap("GemInlayFrame/tab1"));
    const size_t before = rows().size();
    // The new stone has its own id but an entry already listed. It still adds a row, because rows
    // stand for single stones and not for entries.
    gain(96, 7110, 1, true, itemRefStore::Gem);
    frames(5, 50);
    EXPECT_EQ(rows().size(), before + 1);
    // Each row's name in the colour of its stone's quality.
    const std::string colour = ItemSystem::getInstance()->getImageName(*gems()->rowStone(1)).color;
    EXPECT_EQ(in(gems(), GemInlayFrame::rowPart(1, "name"))->titleColor(),
              ui::colorByName(colour.empty() ? "white" : colour));
    // Makes sure a figure was there at all; otherwise the equal counts after the hide would prove
    // nothing.
    ASSERT_GT(scene::Scene::get().actorCount(), actors);
    gems()->hideWnd();
    frames(1, 20);
    EXPECT_EQ(scene::Scene::get().actorCount(), actors);
    EXPECT_FALSE(gems()->getRootFrame()->isVisible());
}

TEST_F(GemInlayFrameTest, TheOrderEndsOnACatalogueThatWouldCycle) {
    // Two locked 7112, then 7110 by itself, then 7115 unlocked: a pairwise rule would put 7115
    // before 7112 and both around 7110 by their places, a cycle. The stones that need unlocking
    // share their places (1, 2 and 4), unlocked first; 7110 keeps its own.
    GetDataTable("ItemConfig").set(7115, Value::record({{"entry", 7115}, {"name", "Moss"}, {"type", 33}, {"ItemEntry", 7115},
                                                         {"subtype", 1100}, {"quality", 3}}));
    // This row gives 7115 an unlock book, which puts it among the stones that can be locked.
    // Without it the stone would keep its own place, as 7110 does.
    Value levels = Value::table();
    levels.set(1, Value::record({{"autoEffect", 0}, {"unlockItem", 7150}}));
    GetDataTable("GemConfigEffects").set(7115, levels);
    // The catalogue gives the starting places: 7112 and 7112 on 1 and 2, 7110 on 3, 7115 on 4.
    GetDataTable("MagicStoneInstructConfig").set(1100, Value::record({{"magicStone", Value::list({7112, 7110, 7115})}}));
    stones({{1, 7110, 1}, {2, 7112, 1}, {6, 7115, 1}, {7, 7112, 1}});
    // Unlocks 7115 alone, so the stones sharing places 1, 2 and 4 differ in state.
    unlocked("{[7115]=1}");
    openGems();
    std::vector<int64_t> order;
    for (int i = 1; i <= gems()->rowCount(); ++i) order.push_back(gems()->rowStone(i)->getEntryId());
    // Place 1 goes to the unlocked 7115, places 2 and 4 to the two locked 7112, and 7110 stays on
    // 3.
    EXPECT_EQ(order, (std::vector<int64_t>{7115, 7112, 7110, 7112}));
}

// The chosen tab is told by its font, the brown stroke against the black one. The colour shown is
// kept over a hide, and the rows of the reopened window have to match it, not just the tab.
TEST_F(GemInlayFrameTest, OnlyTheGreenAndBlueTabsShowAndTheChosenOneStandsOut) {
    openGems();
    for (int i : {1, 2}) EXPECT_TRUE(shown(gems(), "tab" + std::to_string(i))) << i;
    for (int i : {3, 4}) EXPECT_FALSE(shown(gems(), "tab" + std::to_string(i))) << i;
    EXPECT_EQ(in(gems(), "tab1")->title(), " " + Localize_cns("GEN_TIPS3") + Localize_cns("INSTRUMENT"));
    EXPECT_EQ(in(gems(), "tab1")->font(), "ht_24_cc_stroke_saddlebrown_Y10");
    EXPECT_EQ(in(gems(), "tab2")->font(), "ht_24_cc_stroke_ublack_Y10");
    ASSERT_TRUE(tap("GemInlayFrame/tab2"));
    EXPECT_EQ(gems()->shownColour(), opItemSubType::ITEM_TYPE_MAGIC_STONE_BULE);
    EXPECT_EQ(in(gems(), "tab2")->font(), "ht_24_cc_stroke_saddlebrown_Y10");
    // Reopening keeps the tab chosen last.
    gems()->hideWnd();
    openGems();
    EXPECT_EQ(gems()->shownColour(), opItemSubType::ITEM_TYPE_MAGIC_STONE_BULE);
    // A row string begins with the stone's entry, so its first four characters tell which stone it
    // is.
    EXPECT_EQ(rows().front().substr(0, 4), "7111");
    // In Thai the title is the colour alone.
    if (!SdkHelper::Class()) loadSdkHelperModule();
    // The language is a store setting. The helper and the remembered language are dropped around
    // the change so that the next title is made with the new value, and the tap on the tab makes
    // that title.
    SdkHelper::releaseInstance();
    engine::storeSdk().setConfig("language", "tai");
    forgetLanguage();
    ASSERT_TRUE(tap("GemInlayFrame/tab1"));
    EXPECT_EQ(in(gems(), "tab1")->title(), Localize_cns("GEN_TIPS3"));
    // Puts the language back, since it is kept outside the window and would carry over into later
    // tests.
    engine::storeSdk().setConfig("language", "zh-cn");
    forgetLanguage();
    SdkHelper::releaseInstance();
}

TEST_F(GemInlayFrameTest, RowsComeInOneAfterAnotherEvery50Ms) {
    // Calls showWnd() and not openGems(), whose 20 frames would let the rows finish coming in
    // before the first check.
    gems()->showWnd();
    ui::Control* first = in(gems(), GemInlayFrame::rowPart(1));
    ui::Control* second = in(gems(), GemInlayFrame::rowPart(2));
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->isVisible()) << "the first tick comes at once";
    EXPECT_FALSE(second->isVisible());
    frames(1, 50);
    EXPECT_TRUE(second->isVisible());
    EXPECT_LT(second->pos().x, 0) << "sliding in from the left";
    // The green tab has two rows: the first comes at 0 ms, the second at 50 ms, and the tick at
    // 100 ms finds no third row and ends the timer. The second row needs the further 200 ms to
    // reach its place.
    frames(1, 50);
    EXPECT_EQ(timersOf(gems()), 0) << "the tick after the last row stops the timer";
    frames(4, 50);
    EXPECT_FLOAT_EQ(second->pos().x, 0);
}

// ---- activation

TEST_F(GemInlayFrameTest, ActivationChecksTheSlotAndSendsOtherwise) {
    struct Case {
        const char* what;
        std::string slots;
        int tab;
        int row;
        const char* tip;  // nullptr: sent
    };
    // The slot's value decides: no key and 0 are refused with different tips, while 1 and another
    // stone's entry are both sent. A filled slot needs no removal first.
    const Case cases[] = {
        {"no blue slot", "{[1100]=1}", 2, 1, "GEN_TIPS39"},
        {"a locked blue slot", "{[1100]=1, [1101]=0}", 2, 1, "GEN_TIPS35"},
        {"an open blue slot", "{[1100]=1, [1101]=1}", 2, 1, nullptr},
        {"a green slot holding another stone: replaced", "{[1100]=7112}", 1, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        slotsOf(502, 18000, c.slots);
        openGems();
        // Opening begins with the fox, so the wanderer whose slots were just set has to be chosen
        // by its entry.
        gems()->setPetEntry(18000);
        ASSERT_TRUE(tap("GemInlayFrame/tab" + std::to_string(c.tab)));
        // Messages are cleared and the tips counted right before the tap, so opening the window
        // and changing the tab cannot add to either result.
        clearSent();
        const size_t tips = tagTexts().size();
        ASSERT_TRUE(tap("GemInlayFrame/" + GemInlayFrame::rowPart(c.row, "btn")));
        if (c.tip) {
            EXPECT_EQ(sentCount(opCodes::C2G_MAGIC_STONE_ACTIVE), 0);
            ASSERT_EQ(tagTexts().size(), tips + 1);
            // The newest tip stands at the front of the list.
            EXPECT_EQ(tagTexts().front(), Localize_cns(c.tip));
        } else {
            ASSERT_EQ(sentCount(opCodes::C2G_MAGIC_STONE_ACTIVE), 1);
            const Value sent = lastSent(opCodes::C2G_MAGIC_STONE_ACTIVE);
            // The message mixes two kinds of number: the stone goes by its item id, 3 for the blue
            // 7111, but the pet by its entry 18000 and not by its uid 502.
            EXPECT_EQ(sent.get("ItemId").toInteger(), gems()->rowStone(c.row)->getId());
            EXPECT_EQ(sent.get("PetId").toInteger(), 18000);
        }
        gems()->hideWnd();
    }
}

// The window does not hold a tap back while an answer is due, and it does not look at other pets'
// slots. Two taps before the update make two messages, and the row stays usable until the
// wanderer's own slot names the stone.
TEST_F(GemInlayFrameTest, AStoneActiveOnAnotherPetIsStillSentAndEachTapSendsAgain) {
    slotsOf(502, 18000, "{[1100]=1}");
    openGems();
    gems()->setPetEntry(18000);
    EXPECT_EQ(rows().front(), on(7110, "GEN_TIPS27")) << "7110 sits on the fox, not on the wanderer";
    ASSERT_TRUE(tap("GemInlayFrame/stone1_btn"));
    ASSERT_TRUE(tap("GemInlayFrame/stone1_btn"));
    EXPECT_EQ(sentCount(opCodes::C2G_MAGIC_STONE_ACTIVE), 2);
    // The answer's pet update redraws: the row is in use, a hero update keeps it so.
    slotsOf(502, 18000, "{[1100]=7110}");
    EXPECT_EQ(rows().front(), off(7110, "GEN_TIPS28"));
    // A hero update makes the window draw again. The state has to come from the pet's slots once
    // more and not from what the last tap did.
    updateHero(Value::record({{"store_cash", 99}}));
    EXPECT_EQ(rows().front(), off(7110, "GEN_TIPS28"));
}

// ---- unlocking

TEST_F(GemInlayFrameTest, ALockedStoneLeadsToItsBookAndTheGainedBookIsUsed) {
    auto* screen = window<SubordinateInfoFrame>("SubordinateInfoFrame");
    screen->showWnd();
    frames(5, 50);
    screen->pushShowWnd("GemInlayFrame", false);
    frames(20, 50);
    clearSent();
    // Row 2 is the green 7112, which needs book 7150. As the bag holds none, the window remembers
    // the book as pending and opens the guide to where it can be had.
    ASSERT_TRUE(tap("GemInlayFrame/stone2_unlock")) << "the disabled button lets the tap through";
    auto* guide = window<FunTipsFrame>("FunTipsFrame");
    EXPECT_TRUE(guide->isVisible());
    EXPECT_EQ(guide->getEventId().toInteger(), 7150);
    EXPECT_FALSE(gems()->isVisible()) << "the guide hides the visible callers";
    EXPECT_FALSE(screen->isVisible());
    EXPECT_TRUE(gems()->hasPendingBook());
    // Another gain keeps it; the book's gain uses it at once, hidden as the window is.
    gain(80, 6001, 1);
    // Two things are checked against the unrelated item 6001: the pending book is still there and
    // no item has been used for it.
    EXPECT_TRUE(gems()->hasPendingBook());
    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_USE), 0);
    // The gained item is matched by its entry 7150, but the use message carries its own id 81. The
    // pending book is cleared with it, so this wish is answered once.
    gain(81, 7150, 1);
    ASSERT_EQ(sentCount(opCodes::C2G_ITEM_USE), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_USE).get("id").toInteger(), 81);
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_USE).get("count").toInteger(), 1);
    EXPECT_FALSE(gems()->hasPendingBook());
    // The server's unlock arrives with the hero's record: the row becomes usable.
    frames(5, 50);  // the guide slides in first
    ASSERT_TRUE(tap("FunTipsFrame/return"));
    frames(10, 50);
    ASSERT_TRUE(gems()->isVisible());
    // Using the book does not unlock the row by itself; the lock is read from the hero's record,
    // which the test delivers here as the server's answer.
    unlocked("{[7112]=1}");
    EXPECT_EQ(rows()[1], on(7112, "GEN_TIPS27"));
}

TEST_F(GemInlayFrameTest, ABookHeldIsNotUsedFromTheRowAndAGainCountedZeroClearsThePendingBook) {
    openGems();
    // Without the gain flag the item counts as changed and not as won, which puts the book in the
    // bag without setting off the use of a pending one.
    gain(90, 7150, 1, false);
    clearSent();
    const size_t tips = tagTexts().size();
    // With the book already held there is nothing to wait for: the tap gives a tip and neither
    // opens a wait nor uses the book.
    ASSERT_TRUE(tap("GemInlayFrame/stone2_unlock"));
    ASSERT_EQ(tagTexts().size(), tips + 1);
    EXPECT_EQ(tagTexts().front(), Localize_cns("YOU_CAN_UNLOCK_IT"));
    EXPECT_FALSE(gems()->hasPendingBook());
    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_USE), 0);
    // The blue book, not held: pending; its gain counted 0 sends nothing and still clears it.
    ASSERT_TRUE(tap("GemInlayFrame/tab2"));
    ASSERT_TRUE(tap("GemInlayFrame/stone2_unlock"));
    ASSERT_TRUE(gems()->hasPendingBook());
    EXPECT_EQ(gems()->pendingBook(), 7151);
    // The gain matches the pending entry, but with a count of 0 there is nothing to use. Clearing
    // it all the same keeps a later book from being used for an old wish.
    gain(91, 7151, 0);
    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_USE), 0);
    EXPECT_FALSE(gems()->hasPendingBook());
}

// The unlock area can be tapped on a row that is not locked, so the state has to be checked in the
// action and not left to the control.
TEST_F(GemInlayFrameTest, AStoneInUseAndNotLockedHasNoUnlockAction) {
    openGems();
    ASSERT_TRUE(tap("GemInlayFrame/stone1_unlock"));
    EXPECT_FALSE(window("FunTipsFrame")->isVisible());
    EXPECT_FALSE(gems()->hasPendingBook());
}

// ---- selection and close

TEST_F(GemInlayFrameTest, SetPetEntryAndTheSelectionRepair) {
    openGems();
    gems()->setPetEntry(18000);
    // The order is by intimacy: the fox has 250, and of the two with 100 the golem stands before
    // the wanderer, which makes the wanderer the third.
    EXPECT_EQ(gems()->selectedPosition(), 3);
    gems()->setPetEntry(18006);
    EXPECT_EQ(gems()->selectedEntry(), 18000) << "a pet not owned keeps the selection";
    ASSERT_TRUE(tap("GemInlayFrame/tab2"));
    // The list shrinks to two: position 3 holds no pet, so the first is chosen on the green tab.
    roster({standardPets()[0], standardPets()[2]});
    EXPECT_EQ(gems()->selectedPosition(), 1);
    EXPECT_EQ(gems()->selectedEntry(), 301);
    EXPECT_EQ(gems()->shownColour(), opItemSubType::ITEM_TYPE_MAGIC_STONE_GEEN);
    // A list that keeps the position keeps it, with whichever pet stands there now.
    gems()->setPetEntry(18030);
    // The selection is a position and not a pet. The golem stood second behind the fox; now 504
    // comes first with intimacy 300 and the golem is second again, so position 2 still gives
    // 18030.
    roster({standardPets()[2], {504, 18032, 300, ""}});
    EXPECT_EQ(gems()->selectedPosition(), 2);
    EXPECT_EQ(gems()->selectedEntry(), 18030);
    // No pets: no rows and no cells.
    roster({});
    EXPECT_EQ(gems()->rowCount(), 0);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(cell(i), "-") << i;
}

TEST_F(GemInlayFrameTest, CloseRefreshesThePetScreenAndShowsTheOpenerAgain) {
    auto* screen = window<SubordinateInfoFrame>("SubordinateInfoFrame");
    screen->showWnd();
    frames(5, 50);
    // With true the opener hides while the stone window is up, and the return button has to bring
    // it back, or the player would be left without either window.
    screen->pushShowWnd("GemInlayFrame", true);
    frames(20, 50);
    EXPECT_FALSE(screen->isVisible());
    ASSERT_TRUE(tap("GemInlayFrame/return"));
    frames(10, 50);
    EXPECT_FALSE(gems()->isVisible());
    EXPECT_TRUE(screen->isVisible());
}

// ---- the carousel

class GemCarouselTest : public GemInlayFrameTest {};

// next_btn counts down and up_btn counts up. With three pets the steps go 1 to 3, 3 to 1, 1 to 2
// and 2 to 1, so each arrow is tried with and without the wrap at the ends.
TEST_F(GemCarouselTest, ArrowsWrapBothWaysAndWaitForTheRunAcross) {
    openGems();
    struct Step {
        const char* arrow;
        int position;
        // The side follows the arrow and not the position: next_btn sends the old pet off to the
        // right at 680, up_btn to the left at -360, also when the position wraps.
        float oldEnd;  // where the leaving pet's frame runs to
    };
    for (const Step& s : {Step{"next_btn", 3, 680}, Step{"up_btn", 1, -360}, Step{"up_btn", 2, -360},
                          Step{"next_btn", 1, 680}}) {
        SCOPED_TRACE(s.arrow);
        ASSERT_TRUE(tap(std::string("GemInlayFrame/") + s.arrow));
        EXPECT_EQ(gems()->selectedPosition(), s.position);
        EXPECT_TRUE(gems()->switching());
        ASSERT_TRUE(tap("GemInlayFrame/up_btn"));
        EXPECT_EQ(gems()->selectedPosition(), s.position) << "a tap during the run-across is ignored";
        // The run is still going after 500 ms and over by 1050 ms. The tap in between must not be
        // kept for later either, as the position of the next step would then be off by one.
        frames(10, 50);
        EXPECT_TRUE(gems()->switching());
        frames(11, 50);
        EXPECT_FALSE(gems()->switching());
        EXPECT_FLOAT_EQ(in(gems(), "runNew")->pos().x, GemInlayFrame::kRunAt);
        EXPECT_FALSE(in(gems(), "runOld")->isVisible());
        EXPECT_FLOAT_EQ(in(gems(), "runOld")->pos().x, s.oldEnd);
        EXPECT_FALSE(in(gems(), "cardView")->isVisible()) << "the arrived runner stays on the card";
    }
}

TEST_F(GemCarouselTest, TheArrivedPetAttacksAndLoopsEveryFiveSeconds) {
    openGems();
    ASSERT_TRUE(tap("GemInlayFrame/up_btn"));
    // 21 frames of 50 ms let the run-across end, as the attack belongs to the arrived pet.
    frames(21, 50);
    // Its attack once, then idle, then the attack again after 5 s.
    const std::string attack = GetDataRow("PetConfig", gems()->selectedEntry()).get("action").toString();
    // Looks the actor up anew at each call, so no pointer is held over the frames in between.
    auto actionOf = [&] {
        const scene::Actor* actor = scene::Scene::get().actorInViewer(in(gems(), "runNewView"));
        return actor ? actor->action() : std::string("<none>");
    };
    EXPECT_EQ(actionOf(), attack);
    // One second is longer than the 800 ms the fixture gives the attack, so the pet is back to
    // idle. The 80 frames after it make up the 5 s counted from the arrival.
    frames(20, 50);
    EXPECT_EQ(actionOf(), "idle");
    frames(80, 50);
    EXPECT_EQ(actionOf(), attack) << "the 5 s wait plays the attack again";
}

TEST_F(GemCarouselTest, AHideDuringTheRunAcrossLeavesTheArrowsUsable) {
    openGems();
    ASSERT_TRUE(tap("GemInlayFrame/next_btn"));
    // 200 ms is well inside the run. The window then stays hidden for 1.5 s, longer than a whole
    // run, so a switching state left standing by the hide would still be found on reopening and
    // would block the arrows.
    frames(4, 50);
    gems()->hideWnd();
    frames(30, 50);
    openGems();
    EXPECT_FALSE(gems()->switching());
    ASSERT_TRUE(tap("GemInlayFrame/next_btn"));
    EXPECT_TRUE(gems()->switching());
    // Lets the second run come to its end before the test is over.
    frames(25, 50);
}

// With one pet an arrow would wrap back to the same one, so there is nothing to switch to. The
// lists change while the window is open, so the arrows have to follow the pet list and not just
// the opening.
TEST_F(GemCarouselTest, OnePetOrNoneDisablesTheArrows) {
    roster({standardPets()[0]});
    openGems();
    for (const char* arrow : {"up_btn", "next_btn"}) EXPECT_FALSE(in(gems(), arrow)->isEnabled()) << arrow;
    roster(standardPets());
    for (const char* arrow : {"up_btn", "next_btn"}) EXPECT_TRUE(in(gems(), arrow)->isEnabled()) << "shown: " << arrow;
    roster({});
    for (const char* arrow : {"up_btn", "next_btn"}) EXPECT_FALSE(in(gems(), arrow)->isEnabled()) << arrow;
    EXPECT_FALSE(in(gems(), "petName")->isVisible());
}

TEST_F(GemCarouselTest, ThePlateFollowsTheNameAndTheSpecialMark) {
    struct Case {
        std::string name;
        int special;
        // The expected plate width, with 0 meaning that it is worked out from the text. "Fox" gets
        // 132, the long name its text width plus 52.
        float width;
    };
    for (const Case& c : {Case{"Fox", 1, 132}, Case{"A very long pet name here", 0, 0}}) {
        SCOPED_TRACE(c.name);
        // The table and the pet are changed while the window is hidden, and the name goes to uid
        // 501 after the roster that brings this pet. Opening then draws the plate from both.
        GetDataTable("PetConfig").get(301).set("special", c.special);
        roster(standardPets());
        deliverAnswer<G2C_PET_UPDATE>(opCodes::G2C_PET_UPDATE, [&](G2C_PET_UPDATE& m) {
            m.pet = PetRecordField{501, 301, {}, {{"name", c.name}}, {}};
        });
        openGems();
        ui::Control* plate = in(gems(), "namePlate");
        const float width = c.width > 0 ? c.width : ui::metrics::textWidth(c.name, 24) + 52;
        EXPECT_FLOAT_EQ(plate->size().w, width);
        EXPECT_FLOAT_EQ(plate->size().h, 57);
        // The plate is placed by its own width: at 132 wide it begins at 254, so that its middle
        // is on 320.
        EXPECT_FLOAT_EQ(plate->pos().x + width / 2, 320) << "centred on the name";
        // The special mark changes the picture alone; the height and the centre are the same in
        // both cases.
        EXPECT_EQ(plate->image(), c.special == 1 ? "pinZhi_lv" : "02pinZhi_lv");
        gems()->hideWnd();
    }
}

TEST_F(GemCarouselTest, ThePositionTextAndTheGridWithItsChoice) {
    openGems();
    EXPECT_EQ(rich(gems(), "posText"), "1/3");
    // The plate behind the position text is measured too: the text's width plus 32, so it grows
    // with longer numbers.
    EXPECT_FLOAT_EQ(in(gems(), "posPlate")->size().w, ui::metrics::textWidth("1/3", 24) + 32);
    ASSERT_TRUE(tap("GemInlayFrame/all_btn"));
    EXPECT_TRUE(gems()->gridShown());
    EXPECT_EQ(in(gems(), "all_btn")->image(), "qieHuan_KaPai");
    EXPECT_TRUE(shown(gems(), GemInlayFrame::iconPart(1, "sel")));
    EXPECT_FALSE(shown(gems(), GemInlayFrame::iconPart(3, "sel")));
    snapshotIfRequested("GemInlayFrame_grid");
    // Five to a row, 110 apart.
    std::vector<GemFixture::PetSlots> many;
    // The falling intimacy, 100 down to 94, fixes the order, so the pet made with i = 5 stands at
    // position 6.
    for (int i = 0; i < 7; ++i) many.push_back({600 + i, 18000, static_cast<double>(100 - i), "{[1100]=1}"});
    roster(many);
    // Icon 5 is the last of the first row at 4 * 110 = 440, and icon 6 begins the second row one
    // step of 110 down. The list was replaced with the grid open, so the grid has to be laid out
    // again at once.
    EXPECT_FLOAT_EQ(in(gems(), GemInlayFrame::iconPart(6))->pos().y, 110);
    EXPECT_FLOAT_EQ(in(gems(), GemInlayFrame::iconPart(5))->pos().x, 440);
    // A choice in the grid sets the position and closes the grid in one step, and the text has to
    // count the new list: "6/7".
    ASSERT_TRUE(tap("GemInlayFrame/" + GemInlayFrame::iconPart(6)));
    EXPECT_EQ(gems()->selectedPosition(), 6);
    EXPECT_FALSE(gems()->gridShown()) << "back to the card";
    EXPECT_TRUE(in(gems(), "cardView")->isVisible());
    EXPECT_EQ(rich(gems(), "posText"), "6/7");
}

}  // namespace
}  // namespace rpg::test
