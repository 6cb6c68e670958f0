/*
 * Drives the window that sets stones into a piece of equipment and takes them off again. A piece
 * is opened, a slot is tapped to select it, and then either a stone cell or a take-off button
 * leads through a question to a message for the server. Answers delivered while the window is open
 * must refresh the slots and the stone list in place. The selected slot, kept in pos, links the
 * two halves: the stone set and the single stone taken off both go by it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/Widgets.h"
#include "game/logic/OpCodes.h"
#include "game/logic/systems/EquipStones.h"
#include "game/ui/Item/EquipMake/EquipAddGemFrame.h"
#include "game/ui/Item/WorkshopFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

class EquipAddGemFrameTest : public WorkshopFixture {
protected:
    EquipAddGemFrame* frame() { return window<EquipAddGemFrame>("EquipAddGemFrame"); }
    // Makes a piece whose equip_gems maps a slot to a stone's entry, so "{[2]=60131}" is one stone
    // in slot 2. Without gems the field is left out altogether. The fixed value gives the card its
    // "Attack+300". Called again with an id in use, it stands for a server update of that piece.
    Item* gemmed(int id, int entry, const std::string& gems) {
        Fields f{.numbers = {{"enhance_level", 45}}, .tables = {{"fixed_value", "{[2]=300}"}}};
        if (!gems.empty()) f.tables.push_back({"equip_gems", gems});
        return legend(id, entry, f);
    }
    // The piece is handed over before the show, and slide() lets the window arrive before anything
    // is tapped.
    void open(Item* piece) {
        frame()->loadWnd();
        frame()->setEquipInfoAndShow(Value(static_cast<Object*>(piece)));
        frame()->showWnd();
        slide();
    }
    // Slots count from 1. The part is a suffix such as "_level" or "_frame"; without one the
    // slot's own control is returned.
    ui::Control* slot(int k, const char* part = "") {
        return frame()->mElemList[EquipAddGemFrame::slotName(k) + part];
    }
    // The question names the price of a single stone, whichever of the two take-off buttons asked
    // it.
    std::string price() { return format(Localize_cns("DISMOUNT_GEM_TIPS"), opEquipStoneConfig::OffRmbGold); }
};

// The slots lie 140 apart around the same middle: three at 110, 250 and 390, two at 180 and 320,
// both centred on 250. Stones 60131 and 60133 share one picture, so the level label is what tells
// them apart.
TEST_F(EquipAddGemFrameTest, SlotsFollowTheGradeAndShowTheStonesSet) {
    struct Case {
        const char* what;
        int entry;
        const char* gems;
        std::vector<float> xs;                  // the shown slots' places
        std::vector<std::string> images, levels;  // "" for a level hidden
        bool buttons;
    };
    const Case cases[] = {
        {"grade 3 without stones", kBlade, "", {110, 250, 390}, {"shenShiTianJia", "shenShiTianJia", "shenShiTianJia"}, {"", "", ""}, false},
        {"grade 2: two centred", kGown, "", {180, 320}, {"shenShiTianJia", "shenShiTianJia"}, {"", ""}, false},
        {"stones in slots 1 and 3", kBlade, "{[1]=60131, [3]=60133}", {110, 250, 390},
         {"item_60130", "shenShiTianJia", "item_60130"}, {"Lv.1", "", "Lv.3"}, true},
    };
    int id = 10;
    // Each case gets a piece with a new id, so no stones carry over from the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(gemmed(++id, c.entry, c.gems));
        const int n = static_cast<int>(c.xs.size());
        EXPECT_EQ(text("EquipAddGemFrame/slotTitle"), format(Localize_cns("ADD_GEM_TIPS"), n));
        // The loop runs over the slots the window can have, not just those of the grade, so that
        // surplus slots are checked to be hidden.
        for (int k = 1; k <= EquipAddGemFrame::kSlots; ++k) {
            EXPECT_EQ(slot(k)->isVisible(), k <= n) << k;
            // The lists of a case end at n; reading on for a hidden slot would run past them.
            if (k > n) continue;
            EXPECT_EQ(slot(k)->pos().x, c.xs[static_cast<size_t>(k - 1)]) << k;
            EXPECT_EQ(slot(k)->image(), c.images[static_cast<size_t>(k - 1)]) << k;
            const std::string& level = c.levels[static_cast<size_t>(k - 1)];
            EXPECT_EQ(slot(k, "_level")->isVisible(), !level.empty()) << k;
            if (!level.empty()) {
                EXPECT_EQ(slot(k, "_level")->title(), level) << k;
            }
        }
        // One stone in any slot is enough to enable both buttons, even if the selected slot is
        // empty.
        EXPECT_EQ(control("EquipAddGemFrame/dismount")->isEnabled(), c.buttons);
        EXPECT_EQ(control("EquipAddGemFrame/dismountAll")->isEnabled(), c.buttons);
        EXPECT_EQ(text("EquipAddGemFrame/card_attr"), "Attack+300");
        frame()->hideWnd();
    }
    EXPECT_EQ(EquipAddGemFrame::slotCount(7), 0) << "a grade without a count shows no slot";
}

// The price p is taken per stone. One stone passes with exactly p and fails with p - 1; three
// stones need 3p, so 2p fails although the question mentions only p. A shortfall sends nothing and
// leads to the tip and the pay window instead.
TEST_F(EquipAddGemFrameTest, TakingOffAsksThenPaysInDiamonds) {
    struct Case {
        const char* what;
        const char* gems;
        int slot;
        bool all;
        double diamonds;
        int sentOne, sentAll;
        bool topUp;
    };
    const int64_t p = opEquipStoneConfig::OffRmbGold;
    const Case cases[] = {
        {"one stone, exactly its price", "{[2]=60131}", 2, false, double(p), 1, 0, false},
        {"one stone, one diamond short", "{[2]=60131}", 2, false, double(p - 1), 0, 0, true},
        {"three stones, diamonds for three", "{[1]=60131, [2]=60132, [3]=60133}", 1, true, double(3 * p), 0, 1, false},
        {"three stones, diamonds for two", "{[1]=60131, [2]=60132, [3]=60133}", 1, true, double(2 * p), 0, 0, true},
    };
    int id = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Earlier cases have sent messages too; without this the counts below would include them.
        clearSent();
        hero(45, 1000, c.diamonds);
        open(gemmed(++id, kBlade, c.gems));
        ASSERT_TRUE(tap("EquipAddGemFrame/slot" + std::to_string(c.slot)).ok);
        EXPECT_EQ(frame()->pos, c.slot);
        ASSERT_TRUE(tap(c.all ? "EquipAddGemFrame/dismountAll" : "EquipAddGemFrame/dismount").ok);
        ASSERT_TRUE(dialogShown());
        EXPECT_EQ(dialogText(), price()) << "the price of one stone, also for all";
        // Tips add up over the whole test, so only the difference belongs to this case. By the
        // last case one such tip is already there.
        const int short_ = tips("DO_NOT_HAVE_ENOUGH_GOLD");
        answer(true);
        EXPECT_EQ(sentCount(opCodes::C2G_EQUIP_OFF_STONE), c.sentOne);
        EXPECT_EQ(sentCount(opCodes::C2G_EQUIP_OFF_STONE_ALL), c.sentAll);
        if (c.sentOne) {
            // The slot number is sent counting from 1, the same as in pos.
            EXPECT_EQ(lastSent(opCodes::C2G_EQUIP_OFF_STONE).get("stonePos").toInteger(), c.slot);
        }
        if (c.sentAll) {
            EXPECT_EQ(lastSent(opCodes::C2G_EQUIP_OFF_STONE_ALL).get("equipId").toInteger(), id);
        }
        EXPECT_EQ(tips("DO_NOT_HAVE_ENOUGH_GOLD") - short_, c.topUp ? 1 : 0);
        EXPECT_EQ(wm().isVisible("PayFrame"), c.topUp);
        if (c.topUp) {
            // The pay window is waiting for this answer after it opens, so it is given before the
            // window is hidden.
            answerMonthCard();
            window("PayFrame")->hideWnd();
        }
        frame()->hideWnd();
    }
}

// Setting a stone costs no diamonds, so zero held must not stop it. The question depends on the
// slot: slot 1 is taken and asks with the take-off text, slot 2 is empty and asks with the adding
// text.
TEST_F(EquipAddGemFrameTest, AStoneGoesIntoTheSelectedSlotWhateverTheDiamonds) {
    hero(45, 1000, 0);
    stone(901, kGuard2, 4);
    open(gemmed(31, kBlade, "{[1]=60131}"));
    EXPECT_EQ(text("EquipAddGemFrame/panel1_cell1_count"), format(Localize_cns("CAMPAIGN_EXCITE_ITEM_NUM"), 4));
    struct Case {
        int slot;
        const char* key;
    } cases[] = {{1, "DISMOUNT_GEM_TIPS"}, {2, "ADD_GEM_CONFIRM"}};
    for (const Case& c : cases) {
        // The check that a refusal sends nothing needs an empty log, and the first case leaves a
        // sent stone behind.
        clearSent();
        ASSERT_TRUE(tap("EquipAddGemFrame/slot" + std::to_string(c.slot)).ok);
        ASSERT_TRUE(tap("EquipAddGemFrame/panel1_cell1").ok);
        EXPECT_EQ(dialogText(), format(Localize_cns(c.key), opEquipStoneConfig::OffRmbGold));
        answer(false);
        EXPECT_EQ(sentCount(opCodes::C2G_EQUIP_SET_STONE), 0) << "no sends nothing";
        // The slot stays selected after a refusal, so tapping the cell alone brings the question
        // back.
        ASSERT_TRUE(tap("EquipAddGemFrame/panel1_cell1").ok);
        answer(true);
        const Value sent = lastSent(opCodes::C2G_EQUIP_SET_STONE);
        EXPECT_EQ(sent.get("equipId").toInteger(), 31);
        EXPECT_EQ(sent.get("stoneId").toInteger(), 901);
        EXPECT_EQ(sent.get("stonePos").toInteger(), c.slot);
    }
    EXPECT_EQ(tips("DO_NOT_HAVE_ENOUGH_GOLD"), 0);
}

// The button is enabled because slot 1 holds a stone, so the empty slot must be caught at the tap.
// It gives a tip and never gets as far as the question.
TEST_F(EquipAddGemFrameTest, AnEmptySlotHasNothingToTakeOff) {
    open(gemmed(41, kBlade, "{[1]=60131}"));
    ASSERT_TRUE(tap("EquipAddGemFrame/slot3").ok);
    ASSERT_TRUE(tap("EquipAddGemFrame/dismount").ok);
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(tips("THE_POS_IS_EMPTY"), 1);
}

TEST_F(EquipAddGemFrameTest, TheListGroupsStonesByKindInTheirOrderLowestLevelFirst) {
    open(gemmed(51, kBlade, ""));
    EXPECT_TRUE(control("EquipAddGemFrame/emptyLabel")->isVisible());
    EXPECT_EQ(frame()->panelsMade, 0);

    // The stones arrive out of order on purpose: mist before swift, and level 3 before level 1.
    // The speed panel must still come first, with its level 1 stone in the first cell.
    stone(911, kMist1);
    stone(912, kSwift1 + 2);
    stone(913, kSwift1);
    EXPECT_FALSE(control("EquipAddGemFrame/emptyLabel")->isVisible());
    EXPECT_EQ(text("EquipAddGemFrame/panel1_title"), Localize_cns("EQUIP_SPEED_STONE"));
    EXPECT_EQ(text("EquipAddGemFrame/panel2_title"), Localize_cns("EQUIP_DODGE_STONE"));
    EXPECT_EQ(text("EquipAddGemFrame/panel1_cell1_lv"), "Lv.1");
    EXPECT_EQ(text("EquipAddGemFrame/panel1_cell2_lv"), "Lv.3");
    // The second panel begins where the first ends, so its place depends on the height that the
    // first panel's cells need.
    EXPECT_EQ(control("EquipAddGemFrame/panel2")->pos().y, control("EquipAddGemFrame/panel1")->size().h);
    snapshotIfRequested("EquipAddGemFrame_stones");

    // A panel is reused: the swift stones gone, the mist stone moves into the first panel.
    deliverAnswer<G2C_ITEM_DELETE>(opCodes::G2C_ITEM_DELETE, [](G2C_ITEM_DELETE& m) {
        m.store = itemRefStore::EquipStone;
        m.id = 912;
    });
    // With the last swift stone gone its group disappears, and no empty panel may stay behind.
    deliverAnswer<G2C_ITEM_DELETE>(opCodes::G2C_ITEM_DELETE, [](G2C_ITEM_DELETE& m) {
        m.store = itemRefStore::EquipStone;
        m.id = 913;
    });
    EXPECT_EQ(text("EquipAddGemFrame/panel1_title"), Localize_cns("EQUIP_DODGE_STONE"));
    EXPECT_FALSE(control("EquipAddGemFrame/panel2")->isVisible());
    // Two panels were made for two groups, and the change back to one makes no third.
    EXPECT_EQ(frame()->panelsMade, 2);
}

// Each stone has its own id and so its own cell, six to a row. The first four rows, up to cell 24,
// are filled at once; cell 36 in the sixth row is filled only after the scroll.
TEST_F(EquipAddGemFrameTest, CellsTwoViewsDownFillAsTheListScrolls) {
    for (int k = 0; k < 36; ++k) stone(1000 + k, kSwift1);  // six rows of cells
    open(gemmed(55, kBlade, ""));
    ui::Control* last = control("EquipAddGemFrame/panel1_cell36");
    // Both a cell not yet made and one made but hidden are accepted here.
    EXPECT_TRUE(last == nullptr || !last->isVisible()) << "beyond two views nothing is filled yet";
    EXPECT_TRUE(control("EquipAddGemFrame/panel1_cell24")->isVisible());
    dynamic_cast<ui::ScrollArea*>(control("EquipAddGemFrame/gemList"))->scrollTo(0, 300);
    last = control("EquipAddGemFrame/panel1_cell36");
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->isVisible());
    EXPECT_EQ(text("EquipAddGemFrame/panel1_cell36_lv"), "Lv.1");
}

// Two stacks of one entry make two cells, and each shows the total, 1 + 2 = 3, not the size of its
// own stack. The cell that was there before the update has to be written again too.
TEST_F(EquipAddGemFrameTest, EachCellCountsItsEntryAgainAfterAnUpdate) {
    stone(941, kMist1);
    open(gemmed(56, kBlade, ""));
    EXPECT_EQ(text("EquipAddGemFrame/panel1_cell1_count"), format(Localize_cns("CAMPAIGN_EXCITE_ITEM_NUM"), 1));
    stone(942, kMist1, 2);
    for (const char* cell : {"EquipAddGemFrame/panel1_cell1_count", "EquipAddGemFrame/panel1_cell2_count"})
        EXPECT_EQ(text(cell), format(Localize_cns("CAMPAIGN_EXCITE_ITEM_NUM"), 3)) << cell;
}

// An update must not move the player's selection, while a new show must not inherit it. Both rules
// concern the same pos, so a refresh and a show cannot share one reset.
TEST_F(EquipAddGemFrameTest, TheSelectedSlotStaysThroughAnUpdateAndAShowStartsAtSlotOne) {
    Item* piece = gemmed(61, kBlade, "");
    open(piece);
    ASSERT_TRUE(tap("EquipAddGemFrame/slot3").ok);
    gemmed(61, kBlade, "{[3]=60131}");  // the server's answer to a stone set
    EXPECT_EQ(frame()->pos, 3);
    EXPECT_TRUE(slot(3, "_frame")->isVisible());
    EXPECT_EQ(slot(3)->image(), "item_60130") << "the piece is looked up again";
    frame()->hideWnd();
    open(piece);
    EXPECT_EQ(frame()->pos, 1);
    EXPECT_TRUE(slot(1, "_frame")->isVisible());
    EXPECT_FALSE(slot(3, "_frame")->isVisible());
}

// A press of 700 ms counts as long and must not also act as a tap, or it would open the question.
// A cell shows the held stone itself; a filled slot knows only an entry, so the item shown for it
// is not an owned one.
TEST_F(EquipAddGemFrameTest, LongPressesShowTheStonesTips) {
    Item* held = stone(921, kGuard3);
    open(gemmed(71, kBlade, "{[1]=60132}"));
    ASSERT_TRUE(ui::testing::press(control("EquipAddGemFrame/panel1_cell1"), 700).ok);
    frames(12, 20);
    EXPECT_EQ(ItemSystem::getInstance()->shownItem(), held);
    EXPECT_EQ(sentCount(opCodes::C2G_EQUIP_SET_STONE), 0);
    EXPECT_FALSE(dialogShown()) << "a long press sets nothing";
    hint()->hideWnd();

    ASSERT_TRUE(ui::testing::press(slot(1), 700).ok);
    frames(12, 20);
    ASSERT_NE(ItemSystem::getInstance()->shownItem(), nullptr);
    EXPECT_EQ(ItemSystem::getInstance()->shownItem()->getEntryId(), kGuard2);
    EXPECT_FALSE(ItemSystem::getInstance()->shownItem()->isOwned());
    hint()->hideWnd();
    // The last shown item is remembered so that the press on the empty slot can be seen to leave
    // it unchanged.
    const Item* before = ItemSystem::getInstance()->shownItem();
    ASSERT_TRUE(ui::testing::press(slot(2), 700).ok);
    EXPECT_EQ(ItemSystem::getInstance()->shownItem(), before) << "an empty slot shows nothing";
}

}  // namespace
}  // namespace rpg::test
