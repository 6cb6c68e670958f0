/*
 * Drives the window that rolls the word rows of a piece anew. In the cost mode, show_type 1, rows
 * can be locked, and the materials, diamonds and coins decide whether a roll is requested. In the
 * result mode, show_type 2, a pending roll stands beside the current rows until it is accepted or
 * discarded. The mode follows the piece's data, so it is a delivered piece and not a tap that
 * switches it back. Locks live in the window alone and start afresh with each show.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiSystem.h"
#include "game/logic/OpCodes.h"
#include "game/ui/Item/EquipMake/EquipChangeAttributeChoiceFrame.h"
#include "game/ui/Item/EquipMake/RebuildAbilityScopeFrame.h"
#include "game/ui/Item/EquipUpgradeFixture.h"
#include "game/ui/Pay/PayFrame.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// Word indexes of the sample words: 1 attack1, 2 defense1, 3 hp1, 4 critical1, 5 speed1, 6 dodge1.
constexpr const char* kThreeRows = "{wordTable={[1]={[1]=12}, [2]={[4]=45}, [3]={[5]=25}}}";

// The helpers reach the window by control names that hold the row number, counted from 1.
class EquipChangeAttributeChoiceFrameTest : public EquipUpgradeFixture {
protected:
    EquipChangeAttributeChoiceFrame* frame() {
        return window<EquipChangeAttributeChoiceFrame>("EquipChangeAttributeChoiceFrame");
    }
    // The build text maps a row to its words, each word index with its rolled value:
    // "{[2]={[4]=45}}" is critical1 at 45 in row 2. The fields come in by value, so adding the
    // build does not touch the caller's copy. The same id again updates the piece.
    Item* piece(int id, const std::string& build = kThreeRows, Fields f = Fields()) {
        f.tables.push_back({"equip_build", build});
        return legend(id, kBlade, f);
    }
    // The item has to be set before the show, and the show itself frees any locks.
    void open(Item* item) {
        frame()->loadWnd();
        frame()->onSetItem(Value(static_cast<Object*>(item)));
        frame()->showWnd();
        slide();
    }
    // A failed tap ends only this helper; the test goes on and fails again at its next check.
    void lock(int row) { ASSERT_TRUE(tap("EquipChangeAttributeChoiceFrame/row" + std::to_string(row) + "_lock").ok); }
    std::vector<int> locks() { return {frame()->lockList.begin(), frame()->lockList.end()}; }
    std::string row(int k) { return text("EquipChangeAttributeChoiceFrame/row" + std::to_string(k) + "_text"); }
    // Returns the raw markup, since the colour is written there and not in the plain text. A
    // control of another kind gives an empty text.
    std::string markup(const std::string& name) {
        auto* rich = dynamic_cast<ui::RichDisplayer*>(control("EquipChangeAttributeChoiceFrame/" + name));
        return rich ? rich->markup() : "";
    }
};

// At least one row must stay free to be rolled. So a piece with one row allows no lock, and three
// rows allow two. A refused lock changes nothing but adds a tip, and the tips add up over the
// test.
TEST_F(EquipChangeAttributeChoiceFrameTest, AllButOneRowLock) {
    hero(45, 100000);
    material(900, kDust, 5);
    open(piece(71, "{wordTable={[1]={[1]=12}}}"));
    lock(1);
    EXPECT_EQ(tips("LOCKTOOMUCH"), 1) << "one row never locks";
    EXPECT_EQ(locks(), (std::vector<int>{0, 0, 0}));
    frame()->hideWnd();

    open(piece(72));
    lock(1);
    lock(2);
    lock(3);
    EXPECT_EQ(tips("LOCKTOOMUCH"), 2) << "a third of three";
    EXPECT_EQ(locks(), (std::vector<int>{1, 1, 0}));
    // A second tap on a locked row frees it, which makes room for row 3.
    lock(1);
    lock(3);
    EXPECT_EQ(locks(), (std::vector<int>{0, 1, 1}));
    // The server is told the field of each locked row, not its number, so rows 2 and 3 go out as
    // the second and third append value.
    EXPECT_EQ(frame()->sendLockList, (std::vector<int32_t>{objectField::ITEM_FIELD_APPEND_VALUE2,
                                                           objectField::ITEM_FIELD_APPEND_VALUE3}));
    EXPECT_EQ(control("EquipChangeAttributeChoiceFrame/row3")->image(), "xiLianTiao_suoDing");
    ASSERT_TRUE(tap("EquipChangeAttributeChoiceFrame/wash").ok);
    EXPECT_EQ(lastSent(opCodes::C2G_EQUIP_XI_LIAN).get("itemId").toInteger(), 72);
    EXPECT_EQ(lastSent(opCodes::C2G_EQUIP_XI_LIAN).get("lockList").len(), 2u);

    frame()->hideWnd();
    frame()->showWnd();
    EXPECT_EQ(locks(), (std::vector<int>{0, 0, 0})) << "every show frees the locks";
    EXPECT_TRUE(frame()->sendLockList.empty());
}

// Each lock uses up one lock item, and a lock without an item costs diamonds instead. Two locks
// with one item leave 2 - 1 = 1 lock to pay for. One lock with five items takes only one of them.
// The two dust of the roll itself are the same in each case.
TEST_F(EquipChangeAttributeChoiceFrameTest, TheLocksCostLockItemsFirstAndDiamondsForTheRest) {
    hero(45, 100000, 10000);
    material(900, kDust, 5);
    struct Case {
        const char* what;
        int locks, lockItems;
        std::vector<std::pair<int64_t, int64_t>> slots;
        int64_t diamonds;
    };
    const int64_t gold = opPetEquipConfig::LockNeedGold;
    const Case cases[] = {
        {"two locks, one lock item", 2, 1, {{kDust, 2}, {equip_items::WashLock, 1}}, gold},
        {"two locks, no lock item", 2, 0, {{kDust, 2}}, 2 * gold},
        {"one lock, five lock items", 1, 5, {{kDust, 2}, {equip_items::WashLock, 1}}, 0},
    };
    int id = 80;
    for (const Case& k : cases) {
        // The fixed id replaces the stack of the case before, so the lock items do not add up.
        material(901, static_cast<int>(equip_items::WashLock), k.lockItems);
        open(piece(++id));
        for (int r = 1; r <= k.locks; ++r) lock(r);
        EXPECT_EQ(frame()->saveNeedItemInfo, k.slots) << k.what;
        EXPECT_EQ(frame()->total_need_diamond, k.diamonds) << k.what;
        EXPECT_EQ(text("EquipChangeAttributeChoiceFrame/diamondLine"), std::to_string(k.diamonds)) << k.what;
        // With no lock item held its slot is hidden, and the cost shows only in the diamond line.
        EXPECT_EQ(visible("EquipChangeAttributeChoiceFrame/slot2"), k.slots.size() == 2) << k.what;
        // Two slots of 110 with 50 between, centred in the 620-point panel.
        if (k.slots.size() == 2) {
            // Both slots take 110 + 50 + 110 = 270, so the first starts at (620 - 270) / 2 = 175
            // and the second at 175 + 160 = 335.
            EXPECT_FLOAT_EQ(control("EquipChangeAttributeChoiceFrame/slot1")->x(), 175);
            EXPECT_FLOAT_EQ(control("EquipChangeAttributeChoiceFrame/slot2")->x(), 335);
        }
        frame()->hideWnd();
    }
}

// The rolled value picks the tier, and the scaled value is what the row shows. So 12 times
// attack's factor 2 gives 24, and 45 * 1.15 = 51.75 is cut down to 51. A value that fits no tier
// still gets a colour. Joined words keep the order of the table, HP before Defense, and are not
// sorted by index.
TEST_F(EquipChangeAttributeChoiceFrameTest, RowsShowTheirTierAndTheFinalValueAtTheLevelBelow) {
    hero(45, 100000);
    struct Case {
        const char* what;
        double level;
        const char* build;
        const char* text;
        const char* color;
    };
    const Case cases[] = {
        // Attack's factor at grade 3 is 2; level 1 has no bonus row below it.
        {"tier 1 at level 1", 1, "{wordTable={[1]={[1]=12}}}", "Attack(+24)", "lime"},
        // Critical: factor 1, ratio 0.5, the bonus of level 10 (0.3): 45 * 1.15.
        {"tier 2 with the bonus", 11, "{wordTable={[1]={[4]=45}}}", "Critical(+51)", "cyan"},
        {"tier 3", 1, "{wordTable={[1]={[4]=70}}}", "Critical(+70)", "orange"},
        {"outside every range: tier 1's colour", 1, "{wordTable={[1]={[4]=150}}}", "Critical(+150)", "lime"},
        {"two words joined, the last one's value", 1, "{wordTable={[1]={[3]=10, [2]=20}}}", "HP、Defense(+30)", "lime"},
    };
    int id = 90;
    for (const Case& k : cases) {
        open(piece(++id, k.build, {.numbers = {{"enhance_level", k.level}}}));
        EXPECT_EQ(row(1), k.text) << k.what;
        EXPECT_NE(markup("row1_text").find(std::string("color=\"") + k.color + "\""), std::string::npos) << k.what;
        EXPECT_FALSE(visible("EquipChangeAttributeChoiceFrame/row2")) << k.what;
        frame()->hideWnd();
    }
    // The error line is announced before the piece is opened, since reading its rows is what logs
    // it. Row 4 is left out, and row 1 must still be read.
    expectErrorLine("word row 4 is not a row of 1 to 3, skipped");
    open(piece(99, "{wordTable={[1]={[1]=12}, [4]={[1]=99}}}"));
    EXPECT_EQ(row(1), "Attack(+24)");
    EXPECT_EQ(frame()->wordRows(frame()->item.get()->getProperty("equip_build").get("wordTable")).size(), 1u);
}

// The needs are met one after another. First the dust is short and the button is disabled; a
// second stack makes 1 + 1 = 2 and enables it. Then the diamonds are short, and last the coins,
// which are checked at the tap while the button stays enabled.
TEST_F(EquipChangeAttributeChoiceFrameTest, AWashNeedsCoinsAndDiamondsAndTheMaterialSummedOverItsStacks) {
    material(900, kDust, 1);
    hero(45, 100000, 0);
    open(piece(71));
    EXPECT_FALSE(control("EquipChangeAttributeChoiceFrame/wash")->isEnabled()) << "one of two held";
    EXPECT_TRUE(visible("EquipChangeAttributeChoiceFrame/slot1_hint"));
    ASSERT_TRUE(tap("EquipChangeAttributeChoiceFrame/slot1_icon").ok);
    ASSERT_TRUE(guideShown());
    EXPECT_EQ(guideRequest().get(2).toInteger(), kDust);
    EXPECT_EQ(guideCallers(), (std::vector<std::string>{"EquipChangeAttributeChoiceFrame"}));
    closeGuide();
    ASSERT_TRUE(frame()->isVisible());

    material(902, kDust, 1);
    frames(5, 50);  // shown again after the guide, it slides in again
    EXPECT_TRUE(control("EquipChangeAttributeChoiceFrame/wash")->isEnabled()) << "two stacks of one";
    // No lock item is held, so this lock has to be paid in diamonds, and the hero has none.
    lock(1);
    ASSERT_TRUE(tap("EquipChangeAttributeChoiceFrame/washIcon").ok);
    EXPECT_EQ(tips("DO_NOT_HAVE_ENOUGH_GOLD"), 1);
    EXPECT_EQ(window<PayFrame>("PayFrame")->curIndex, "checkBox2");
    answerMonthCard();  // the amounts tab waits for its month-card answer
    wm().hideWindow("PayFrame");
    // Now there are diamonds enough but only 10 coins, so the tap gets past the diamonds and stops
    // at the coins.
    hero(45, 10, 1000);
    ASSERT_TRUE(tap("EquipChangeAttributeChoiceFrame/wash").ok);
    EXPECT_EQ(tips("DO_NOT_HAVE_ENOUGH_MONEY"), 1);
    EXPECT_FALSE(guideShown()) << "the wash window's coin shortfall is a tip only";
    // This covers both refused taps, the one short of diamonds and the one short of coins.
    EXPECT_EQ(sentCount(opCodes::C2G_EQUIP_XI_LIAN), 0);
    snapshotIfRequested("EquipChangeAttributeChoiceFrame_cost");
}

TEST_F(EquipChangeAttributeChoiceFrameTest, APendingRollShowsArrowsAndEndsOnlyByAcceptOrDiscard) {
    hero(45, 100000);
    material(900, kDust, 5);
    // The current values are 24, 45 and 10; the roll's final values are 30 (up), 44.9 (44 rounded
    // down: down) and 25 times speed's factor 0.4, 10 (equal).
    const char* current = "{[2]=24}";
    // The append values are what the piece has now, and the rebuild value is the roll waiting for
    // a choice. Its presence is what puts the window into the result mode.
    Fields f{.tables = {{"append_value1", current}, {"append_value2", "{[6]=45}"}, {"append_value3", "{[12]=10}"},
                        {"rebuild_value", "{[1]={[1]=15}, [2]={[4]=44.9}, [3]={[5]=25}}"}}};
    open(piece(71, kThreeRows, f));
    EXPECT_EQ(frame()->show_type, 2);
    EXPECT_FALSE(visible("EquipChangeAttributeChoiceFrame/return")) << "no way out but a choice";
    EXPECT_TRUE(visible("EquipChangeAttributeChoiceFrame/accept"));
    EXPECT_EQ(text("EquipChangeAttributeChoiceFrame/result1"), "Attack(+30)");
    EXPECT_EQ(control("EquipChangeAttributeChoiceFrame/result1_arrow")->image(), "shangShen");
    EXPECT_TRUE(visible("EquipChangeAttributeChoiceFrame/result1_arrow"));
    EXPECT_EQ(control("EquipChangeAttributeChoiceFrame/result2_arrow")->image(), "xiaJiang");
    EXPECT_FALSE(visible("EquipChangeAttributeChoiceFrame/result3_arrow")) << "equal after rounding down";
    // The tap itself still succeeds; it just leaves the locks as they are.
    lock(1);
    EXPECT_EQ(locks(), (std::vector<int>{0, 0, 0})) << "no locks in the result mode";
    snapshotIfRequested("EquipChangeAttributeChoiceFrame_result");

    // Accepting replaces the current rows, so it asks first, and a refusal sends nothing.
    ASSERT_TRUE(tap("EquipChangeAttributeChoiceFrame/accept").ok);
    ASSERT_TRUE(dialogShown());
    EXPECT_EQ(dialogText(), Localize_cns("EQUIP_CHANGE_ATTRIBUTE_CFM"));
    answer(false);
    EXPECT_EQ(sentCount(opCodes::C2G_EQUIP_XI_LIAN_CHOOSE), 0);
    ASSERT_TRUE(tap("EquipChangeAttributeChoiceFrame/accept").ok);
    answer(true);
    EXPECT_EQ(lastSent(opCodes::C2G_EQUIP_XI_LIAN_CHOOSE).get("equipUID").toInteger(), 71);
    // Discarding sends its message at once, without a question. The button still works after the
    // acceptance was sent, because the window stays in the result mode until the server's piece
    // arrives.
    ASSERT_TRUE(tap("EquipChangeAttributeChoiceFrame/discard").ok);
    EXPECT_EQ(lastSent(opCodes::C2G_EQUIP_XI_LIAN_CANCEL).get("equipUID").toInteger(), 71);

    // The accepted roll comes back as the piece's own rows; the window is back in the cost mode.
    piece(71, "{wordTable={[1]={[1]=15}, [2]={[4]=44.9}, [3]={[5]=25}}}");
    // The piece now comes without a rebuild value, and that alone brings the cost mode back.
    EXPECT_EQ(frame()->show_type, 1);
    EXPECT_TRUE(visible("EquipChangeAttributeChoiceFrame/return"));
    EXPECT_FALSE(visible("EquipChangeAttributeChoiceFrame/result3")) << "no result rows in the cost mode";
    EXPECT_EQ(row(1), "Attack(+30)");
}

// The popup must get both the piece and the number of the pressed row, since the ranges belong to
// that row.
TEST_F(EquipChangeAttributeChoiceFrameTest, ALongPressOpensTheRangesOfItsRow) {
    hero(45, 100000);
    open(piece(71));
    ASSERT_TRUE(ui::testing::press(control("EquipChangeAttributeChoiceFrame/row2_press"), 1500).ok);
    auto* popup = window<RebuildAbilityScopeFrame>("RebuildAbilityScopeFrame");
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->showNum, 2);
    EXPECT_EQ(Item::from(popup->item)->getId(), 71);
    EXPECT_FALSE(tap("EquipChangeAttributeChoiceFrame/wash").ok) << "the popup is modal";
    // The point lies outside the popup. The tap closes it, though the same modal popup kept the
    // wash button from being reached.
    ui::UiSystem::get().tap(5, 5);
    EXPECT_FALSE(popup->isVisible()) << "a tap beside it closes it";
    EXPECT_EQ(text("EquipChangeAttributeChoiceFrame/coinNum"), "100000");
}

// Attribute numbers are not word indexes: here 6 is Critical, while critical1 is word 4. The
// stored 0.05 is written as 5%, and the caption adds the washed text after it.
TEST_F(EquipChangeAttributeChoiceFrameTest, TheWashedMarkNamesTheValueOfItsAttributeRow) {
    hero(45, 100000);
    Fields f{.numbers = {{"rebuild_index", 1073}, {"append_index2", 6}},
             .tables = {{"append_value2", "{[6]=0.05}"}}};
    open(piece(71, kThreeRows, f));
    EXPECT_TRUE(visible("EquipChangeAttributeChoiceFrame/washedBadge"));
    EXPECT_EQ(text("EquipChangeAttributeChoiceFrame/row1_caption"), "Critical+5%" + Localize_cns("XILIANTISHI2"));
}

}  // namespace
}  // namespace rpg::test
