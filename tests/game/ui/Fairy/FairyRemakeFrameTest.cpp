/*
 * Drives the fairy re-roll window through its controls and checks the drawn text, the lock
 * choices, the payment and the messages sent. Tests feed a fairy record with sendFairy, set the
 * id, show the window and run frames until it has slid in; taps then change the locks or go out as
 * requests, and a new record or hero update makes the window redraw. No server answers here, so a
 * request has no effect until the test itself sends the next record. The row values are also
 * checked without a window, through the static attributeLine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/logic/EventDefine.h"
#include "game/ui/Fairy/FairyRemakeFrame.h"
#include "game/ui/Pay/PayFrame.h"
#include "support/Snapshot.h"
#include "game/ui/Fairy/FairyFixture.h"

namespace rpg::test {
namespace {

class FairyRemakeFrameTest : public FairyFixture {
protected:
    void SetUp() override {
        FairyFixture::SetUp();
        // Level 30 enters the row values as a factor, and the 100 diamonds are what the cost line
        // shows as held.
        hero(30, 1000, 100);
    }
    FairyRemakeFrame* remake() { return window<FairyRemakeFrame>("FairyRemakeFrame"); }
    // The id has to be set before showWnd, since the show itself looks the record up and logs an
    // error when there is none. The 12 frames of 20 ms give the slide-in 240 ms before a test taps
    // anything.
    void open(const FairyInfoBody& f = sampleFairy()) {
        sendFairy(f);
        remake()->setFairyId(Value(kFairyId));
        remake()->showWnd();
        frames(12, 20);
    }
    // Tapping toggles, so a second call with the same k opens the lock again. k counts from 1 as
    // the controls do, while locked[] counts from 0: lock(4) changes locked[3]. A failed ASSERT
    // leaves this helper only, and the calling test runs on.
    void lock(int k) { ASSERT_TRUE(tap("FairyRemakeFrame/lock_" + std::to_string(k))); }
    // Goes through the list message, so attributeLine gets a record in the shape FairySystem
    // stores. The lookup still works for a changed entryId because the cases leave the fairy's id
    // alone.
    Value record(const FairyInfoBody& f) {
        sendFairy(f);
        return FairySystem::getInstance()->getFairyInfo(kFairyId);
    }
    std::string costLine() { return text("FairyRemakeFrame/costLine"); }
};

// Level 3 (factor 1.5) and hero level 30: G x H = 45 unless a case changes them.
TEST_F(FairyRemakeFrameTest, TheRowValuesFollowTheTablesTheHeroAndTheRoll) {
    const std::string maxText = Localize_cns("EQUIP_INTENSIFY_TIPS20");
    struct Case {
        const char* what;
        int entry;
        int level;
        // 1 is what a missing hero record counts as. G x H is then 1.5, the remainder 60 - 1.8
        // rounds down to 58, and 58 + 1.6 x 1.5 = 60.4 is drawn as 60.
        int64_t heroLevel;
        std::vector<FairyFieldValue> grow;
        std::vector<FairyFieldValue> roll;
        std::string maximum;
        std::string after;  // what follows the maximum
    };
    // With G x H = 45 the growth 1.2 makes up 54 of the 60 points, so E is 6 and the maximum 1.6 x
    // 45 + 6 = 78. At G = 1 the product is 30, E = 60 - 36 = 24, and the maximum 48 + 24 = 72. A
    // roll replaces the growth and keeps E: 0.8 gives 36 + 6 = 42. Without a growth value the 87
    // fits a growth of 1: 60 - 45 = 15, plus 72.
    const std::vector<Case> cases = {
        {"the re-roll table's highest 1.6, E = 60 - 54", kFairyEntry, 3, 30, {{STR, 1.2}}, {}, "78", ""},
        {"no FairyReformConfig row: M = 1", 18102, 3, 30, {{STR, 1.2}}, {}, "51", ""},
        {"no FairyGrowConfig row: G = 1", kFairyEntry, 10, 30, {{STR, 1.2}}, {}, "72", ""},
        {"no hero record: H = 1", kFairyEntry, 3, 1, {{STR, 1.2}}, {}, "60", ""},
        {"a roll equal to the current value: no arrow", kFairyEntry, 3, 30, {{STR, 1.2}}, {{STR, 1.2}}, "78", "#space+60"},
        {"a higher roll rises", kFairyEntry, 3, 30, {{STR, 1.2}}, {{STR, 1.6}}, "78", "#space+78#SHANGSHEN"},
        {"a lower roll falls", kFairyEntry, 3, 30, {{STR, 1.2}}, {{STR, 0.8}}, "78", "#space+42#XIAJIANG"},
        {"a roll of other attributes keeps this one's value", kFairyEntry, 3, 30, {{STR, 1.2}}, {{INT, 1.4}}, "78", "#space+60"},
        {"no growth value: the base after the maximum, never an arrow", kFairyEntry, 3, 30, {}, {{STR, 1.6}}, "87",
         "#space+60"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FairyInfoBody f = sampleFairy();
        f.entryId = c.entry, f.level = c.level, f.propertyGrowValue = c.grow, f.remakeProperty = c.roll;
        const std::string line = FairyRemakeFrame::attributeLine(record(f), 0, c.heroLevel);
        EXPECT_EQ(line, "#white" + Localize_cns("LILIANG") + "+60#rf(" + maxText + c.maximum + ")" + c.after);
    }
}

// The hero level now reaches the formula through the window instead of an argument. 1.2345 x 45 is
// 55.55, so the remainder 4.45 is floored to 4 and the maximum is 72 + 4 = 76.
TEST_F(FairyRemakeFrameTest, TheWindowDrawsTheRowsWithTheHerosLevelAndWithoutAHeroRecord) {
    open();
    snapshotIfRequested("Fairy_FairyRemakeFrame_noRoll");
    // 1.6 x 45 + floor(60 - 1.2345 x 45)
    EXPECT_EQ(text("FairyRemakeFrame/attr_1"),
              Localize_cns("LILIANG") + "+60(" + Localize_cns("EQUIP_INTENSIFY_TIPS20") + "76)");
    EXPECT_TRUE(visible("FairyRemakeFrame/remakeBtn"));
    EXPECT_FALSE(visible("FairyRemakeFrame/replaceBtn"));
    ASSERT_NE(remake()->model(), nullptr) << "the model of the level's FairyExpConfig row";
}

TEST_F(FairyRemakeFrameTest, AtMostThreeLocksAndALockedOneOpensEvenAtThree) {
    props(1, 0);
    open();
    // Three is the limit, so the fourth tap closes nothing and raises the tip. The limit applies
    // to closing a lock, not to opening one: lock(2) works without a second tip and makes room for
    // the fourth.
    lock(1), lock(2), lock(3);
    lock(4);
    EXPECT_EQ(tips("LOCKTOOMUCH"), 1);
    EXPECT_FALSE(remake()->locked[3]) << "the fourth stays open";
    lock(2);
    EXPECT_FALSE(remake()->locked[1]) << "a locked one opens at three";
    EXPECT_EQ(tips("LOCKTOOMUCH"), 1);
    lock(4);
    EXPECT_TRUE(remake()->locked[3]);
}

TEST_F(FairyRemakeFrameTest, TheLockCostIsPaidByLockItemsFirstThenDiamonds) {
    // count is the text of the lock cell: items held / locks chosen, or just the items held when
    // nothing is locked. costShown is true when the locks outnumber the items, because a lock not
    // covered by an item is paid in diamonds: 3 locks with 1 item leave 2.
    struct Case {
        const char* what;
        int locks;
        int64_t lockItems;
        std::string count;
        bool costShown;
        bool lockCellShown;
    };
    const std::vector<Case> cases = {
        {"three locks, one lock item: two paid in diamonds", 3, 1, "1/3", true, true},
        {"two locks, five lock items: no diamonds", 2, 5, "5/2", false, true},
        {"one lock, no lock item: all in diamonds, the re-roll item cell stays alone", 1, 0, "0/1", true, false},
        {"no lock", 0, 5, "5", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        props(1, c.lockItems);
        open();
        // The window keeps its locks over a hide. Without this clearing the second case would
        // start with 1, 2 and 3 closed, and its two taps would open 1 and 2, leaving one lock
        // instead of two.
        for (int k = 0; k < 4; ++k)
            if (remake()->locked[static_cast<size_t>(k)]) lock(k + 1);
        for (int k = 1; k <= c.locks; ++k) lock(k);
        EXPECT_EQ(text("FairyRemakeFrame/lockCell_count"), c.count);
        EXPECT_EQ(visible("FairyRemakeFrame/costBar"), c.costShown);
        EXPECT_EQ(visible("FairyRemakeFrame/lockCell"), c.lockCellShown);
        // The re-roll cell stands further left when the lock cell is shown beside it, and at 266
        // when it is alone.
        EXPECT_EQ(control("FairyRemakeFrame/remakeCell")->x(), c.lockCellShown ? 192 : 266);
        // Drops the request of the case before, so the count below is this case's own.
        clearSent();
        ASSERT_TRUE(tap("FairyRemakeFrame/remakeBtn"));
        ASSERT_EQ(sentCount(opCodes::C2G_FAIRY_REFORM), 1) << "diamonds 100 cover any cost here";
        EXPECT_EQ(static_cast<int>(lastSent(opCodes::C2G_FAIRY_REFORM).get("lockList").len()), c.locks);
        remake()->hideWnd();
    }
}

TEST_F(FairyRemakeFrameTest, TheCostLineKeepsItsCostAtAHeroUpdateAndEqualDiamondsSend) {
    props(1, 1);
    open();
    // Three locks against one lock item leave two to pay, hence 2 x ReformGold. Row 3 stays open,
    // so the request also shows that locked rows are packed without gaps: row 4 lands at index 3
    // of lockList.
    lock(1), lock(2), lock(4);
    const std::string cost = std::to_string(2 * opFairyConfig::ReformGold);
    const std::string line = Localize_cns("THIS_COST") + cost + Localize_cns("YOU_HAVE");
    EXPECT_EQ(costLine(), line + "100");
    // The hero's gold field is the diamond balance the line shows. Setting it to exactly the cost
    // tests the boundary: a balance equal to the price must still let the request out.
    updateHero(Value::record({{"gold", 2 * opFairyConfig::ReformGold}}));
    EXPECT_EQ(costLine(), line + cost) << "the same cost, the diamonds held written again";
    ASSERT_TRUE(tap("FairyRemakeFrame/remakeBtn"));
    ASSERT_EQ(sentCount(opCodes::C2G_FAIRY_REFORM), 1);
    const Value sent = lastSent(opCodes::C2G_FAIRY_REFORM);
    EXPECT_EQ(sent.get("fairyEntryId").toInteger(), kFairyEntry);
    EXPECT_EQ(sent.get("lockList").get(1).toInteger(), STR);
    EXPECT_EQ(sent.get("lockList").get(2).toInteger(), INT);
    EXPECT_EQ(sent.get("lockList").get(3).toInteger(), POW);
}

TEST_F(FairyRemakeFrameTest, ShortDiamondsOpenTheTopUpAndAMissingItemTheGuideWithBothCallers) {
    props(1, 0);
    open();
    // One less than the price of a single lock. With no lock item held, that lock has to be paid
    // in diamonds, so the tap opens the top-up in place of sending.
    updateHero(Value::record({{"gold", opFairyConfig::ReformGold - 1}}));
    lock(1);
    ASSERT_TRUE(tap("FairyRemakeFrame/remakeBtn"));
    EXPECT_EQ(tips("DO_NOT_HAVE_ENOUGH_GOLD"), 1);
    EXPECT_TRUE(wm().isVisible("PayFrame"));
    answerMonthCard();
    EXPECT_EQ(sentCount(opCodes::C2G_FAIRY_REFORM), 0);
    window<PayFrame>("PayFrame")->hideWnd();

    props(0, 0);
    // This second tap opens lock 1 again, so no diamond cost is left and the missing re-roll item
    // alone stops the request.
    lock(1);
    for (const char* control : {"remakeBtn", "remakeCell_icon"}) {
        SCOPED_TRACE(control);
        if (!remake()->isVisible()) open();
        frames(5, 50);  // the window slides in first
        ASSERT_TRUE(tap(std::string("FairyRemakeFrame/") + control));
        ASSERT_TRUE(guideShown());
        EXPECT_EQ(guideRequest().get(2).toInteger(), FairyRemakeFrame::kRemakeItem);
        EXPECT_EQ(guideCallers(), (std::vector<std::string>{"FairyListFrame", "FairyRemakeFrame"}));
        closeGuide();
    }
    EXPECT_EQ(sentCount(opCodes::C2G_FAIRY_REFORM), 0);
}

TEST_F(FairyRemakeFrameTest, APendingRollOffersOnlyAcceptAndKeepAndAHideSendsNothing) {
    props(1, 3);
    open();
    // The choice is made before a roll exists, because the lock buttons are disabled while one is
    // pending.
    lock(2);
    remake()->hideWnd();
    FairyInfoBody f = sampleFairy();
    f.remakeProperty = {{STR, 1.6}, {AGI, 1.5}, {POW, 1.1}};
    open(f);
    snapshotIfRequested("Fairy_FairyRemakeFrame_pending");
    EXPECT_TRUE(visible("FairyRemakeFrame/replaceBtn"));
    EXPECT_TRUE(visible("FairyRemakeFrame/keepBtn"));
    EXPECT_FALSE(visible("FairyRemakeFrame/remakeBtn"));
    EXPECT_FALSE(visible("FairyRemakeFrame/return"));
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(control("FairyRemakeFrame/lock_" + std::to_string(k))->isEnabled());
    EXPECT_TRUE(remake()->locked[1]) << "the lock choice is kept";
    EXPECT_FALSE(visible("FairyRemakeFrame/costBar"));

    remake()->hideWnd();
    // Hiding decides nothing about the roll, so neither the accept nor the keep message may go
    // out.
    EXPECT_EQ(sentCount(opCodes::C2G_FAIRY_REFORM_SURE) + sentCount(opCodes::C2G_FAIRY_REFORM_CANCEL), 0);
    EXPECT_EQ(remake()->model(), nullptr) << "the model is released on hide";
    EXPECT_TRUE(registrationsOf(remake()).empty());

    open(f);
    ASSERT_TRUE(tap("FairyRemakeFrame/replaceBtn"));
    // Keep can still be tapped after replace: a request alone does not change the buttons, they go
    // back when a record without a roll arrives.
    ASSERT_TRUE(tap("FairyRemakeFrame/keepBtn"));
    EXPECT_EQ(lastSent(opCodes::C2G_FAIRY_REFORM_SURE).get("fairyEntryId").toInteger(), kFairyEntry);
    EXPECT_EQ(lastSent(opCodes::C2G_FAIRY_REFORM_CANCEL).get("fairyEntryId").toInteger(), kFairyEntry);
    sendFairy();
    EXPECT_TRUE(visible("FairyRemakeFrame/remakeBtn")) << "FAIRY_UPDATE shows the record without a roll";
}

TEST_F(FairyRemakeFrameTest, WithoutAFairyRecordEachStepLogsAndSendsNothing) {
    props(1, 0);
    remake()->setFairyId(Value(7));
    expectErrorLine("FairyRemakeFrame.refreshSelectedFairy fairyInfo do not Exist");
    expectErrorLine("FairyRemakeFrame.refreshFrame fairyInfo do not Exists");
    remake()->showWnd();
    frames(12, 20);
    // The show has already logged this line, so the buttons are measured by how much the count
    // grows. The comparison adds 1 for a matching line and 0 otherwise.
    const auto noFairyLines = [&] {
        int n = 0;
        for (const auto& line : log().lines()) n += line.text.find("refreshSelectedFairy fairyInfo do not Exist") != std::string::npos;
        return n;
    };
    const int before = noFairyLines();
    for (const char* button : {"remakeBtn", "replaceBtn", "keepBtn"}) ASSERT_TRUE(tap(std::string("FairyRemakeFrame/") + button));
    EXPECT_EQ(noFairyLines(), before + 3) << "each request logs the missing record";
    EXPECT_EQ(sentCount(opCodes::C2G_FAIRY_REFORM) + sentCount(opCodes::C2G_FAIRY_REFORM_SURE) +
                  sentCount(opCodes::C2G_FAIRY_REFORM_CANCEL),
              0);
}

}  // namespace
}  // namespace rpg::test
