/*
 * Tests the smaller wing windows: the activation screen, the window that unlocks the blessing
 * look, the attribute sheet and the preview of looks by level. They work around the hub window,
 * which most of these tests open first or are handed over to. A test changes the wing record, the
 * hero or the bag, then checks which window is left visible, what it shows and what was sent.
 * Windows slide in and out, so frames are run before a tap on a fresh window and before a close by
 * button is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/ui/Pay/PayFrame.h"
#include "game/ui/Wing/SpecialPrizeFrame.h"
#include "game/ui/Wing/UnLockWingFrame.h"
#include "game/ui/Wing/WingPropertyFrame.h"
#include "game/ui/Wing/WingsPreviewFrame.h"
#include "support/Snapshot.h"
#include "game/ui/Wing/WingTest.h"

namespace rpg::test {
namespace {

// ---- the activation screen

class UnLockWingFrameTest : public WingTest {
protected:
    UnLockWingFrame* screen() { return window<UnLockWingFrame>("UnLockWingFrame"); }
    // The VIP level and the inactive wing are set before the show, because the show itself decides
    // whether the screen stays or hands over to the hub.
    void openScreen(int vip) {
        updateHero(Value::record({{"VIP_level", vip}}));
        setWing(with(record(), Value::record({{"isActive", 0}})));
        screen()->showWnd();
        frames(6, 50);
    }
    // Stands in for the server's answer to the activation: a full wing record, now active at level
    // 1, with the first look and no skill slot.
    void answerActive() {
        deliverAnswer<G2C_WING_INFO>(opCodes::G2C_WING_INFO, [](G2C_WING_INFO& m) {
            m.isActive = 1, m.level = 1, m.skillSlot = 0, m.unlockModelList = {90057};
        });
    }
};

TEST_F(UnLockWingFrameTest, TheScreenShowsTheShowcaseAndTheActivationItem) {
    // One activation item is just what is needed, so the count reads 1/1.
    props({{31, 10002, 1}});
    openScreen(0);
    snapshotIfRequested("Wing_UnLockWingFrame_screen");
    EXPECT_TRUE(screen()->isVisible());
    EXPECT_EQ(wingIn("UnLockWingFrame/showcaseView"), "90060");
    EXPECT_EQ(title("UnLockWingFrame/itemCount"), "1/1");
}

TEST_F(UnLockWingFrameTest, FromVipTwoTheScreenHandsOverToTheHubAtOnce) {
    openScreen(2);
    EXPECT_FALSE(screen()->isVisible());
    // This tip belongs to the VIP route; the route through the item must not show it.
    EXPECT_TRUE(tipped("VIP_IS_GOOD"));
    EXPECT_TRUE(hub()->isVisible());
    // The wing itself is still inactive, so the hub opens with its activation panel and without
    // the button to wear a look.
    EXPECT_TRUE(shown("WingsFrame/activePanel")) << "the hub's own activation panel";
    EXPECT_FALSE(shown("WingsFrame/wearBtn"));
}

TEST_F(UnLockWingFrameTest, TheActivationAnswerHandsOverWithoutATip) {
    props({{31, 10002, 1}});
    openScreen(0);
    ASSERT_TRUE(tap("UnLockWingFrame/activateBtn"));
    EXPECT_EQ(sentCount(opCodes::C2G_WING_ACTIVE), 1) << "exactly the needed count is enough";
    // Tapping only sends the request. The screen leaves when a record with an active wing arrives.
    answerActive();
    EXPECT_FALSE(screen()->isVisible());
    EXPECT_TRUE(hub()->isVisible());
    EXPECT_FALSE(tipped("VIP_IS_GOOD"));
    EXPECT_FALSE(shown("WingsFrame/activePanel"));
}

TEST_F(UnLockWingFrameTest, ReachingVipTwoWhileOpenHandsOver) {
    openScreen(1);
    ASSERT_TRUE(screen()->isVisible());
    // The same handover as at the show, this time set off by the hero update while the screen is
    // visible.
    updateHero(Value::record({{"VIP_level", 2}}));
    EXPECT_FALSE(screen()->isVisible());
    EXPECT_TRUE(tipped("VIP_IS_GOOD"));
    EXPECT_TRUE(hub()->isVisible());
}

TEST_F(UnLockWingFrameTest, TooFewItemsOpenTheGuideAndTopUpOpensTheAmountsTab) {
    openScreen(0);
    // The button and the item cell behave alike when the item is lacking. Each pass has to bring
    // the screen back through the guide's return button, or the second tap would have nothing to
    // hit.
    for (const char* control : {"activateBtn", "itemCell"}) {
        SCOPED_TRACE(control);
        ASSERT_TRUE(tap(std::string("UnLockWingFrame/") + control));
        EXPECT_TRUE(window("FunTipsFrame")->isVisible());
        EXPECT_FALSE(screen()->isVisible());
        frames(5, 50);  // the guide slides in first
        ASSERT_TRUE(tap("FunTipsFrame/return"));
        // Half a second, so that the guide can leave and the screen come back.
        frames(10, 50);
        ASSERT_TRUE(screen()->isVisible());
    }
    EXPECT_EQ(sentCount(opCodes::C2G_WING_ACTIVE), 0);
    ASSERT_TRUE(tap("UnLockWingFrame/payBtn"));
    // The top-up button must select this tab itself and not leave the pay window on whichever one
    // it had.
    EXPECT_EQ(window<PayFrame>("PayFrame")->curIndex, "checkBox2");
}

TEST_F(UnLockWingFrameTest, TheCloseButtonSlidesTheScreenOut) {
    openScreen(0);
    ASSERT_TRUE(tap("UnLockWingFrame/closeBtn"));
    // Still visible right after the tap, since the hide comes at the end of the slide; 250 ms
    // later it is gone.
    EXPECT_TRUE(screen()->isVisible());
    frames(5, 50);
    EXPECT_FALSE(screen()->isVisible());
    // Closing by hand is no handover: the hub must not open.
    EXPECT_FALSE(hub()->isVisible());
    EXPECT_EQ(wingIn("UnLockWingFrame/showcaseView"), "") << "the showcase is released at the hide";
}

// ---- the blessing look

class SpecialPrizeFrameTest : public WingTest {
protected:
    SpecialPrizeFrame* prize() { return window<SpecialPrizeFrame>("SpecialPrizeFrame"); }
};

TEST_F(SpecialPrizeFrameTest, TheUnlockUsesTheFirstStackForTheNeededCount) {
    // One of the two items needed, so the unlock button is disabled and the count reads 1/2.
    props({{41, 10003, 1}});
    openHub();
    ASSERT_TRUE(tap("WingsFrame/blessBtn"));
    frames(5, 50);
    snapshotIfRequested("Wing_SpecialPrizeFrame_locked");
    EXPECT_EQ(wingIn("SpecialPrizeFrame/actorView"), "90060");
    EXPECT_EQ(title("SpecialPrizeFrame/itemCount"), "1/2");
    EXPECT_FALSE(control("SpecialPrizeFrame/unlockBtn")->isEnabled());
    props({{41, 10003, 1}, {42, 10003, 1}});
    // The window is hidden and shown again so that it reads the new bag.
    prize()->hideWnd();
    prize()->showWnd();
    ASSERT_TRUE(control("SpecialPrizeFrame/unlockBtn")->isEnabled()) << "exactly the needed count";
    frames(5, 50);  // the popup slides in first
    ASSERT_TRUE(tap("SpecialPrizeFrame/unlockBtn"));
    const Value sent = lastSent(opCodes::C2G_ITEM_USE);
    // The two items lie in separate stacks of one. The request names the first stack, 41, but asks
    // for the full count of 2.
    EXPECT_EQ(sent["id"].toInteger(), 41);
    EXPECT_EQ(sent["count"].toInteger(), 2);
}

TEST_F(SpecialPrizeFrameTest, TheUnlockedLookIsAnnouncedSelectedInTheHubAndTheWindowCloses) {
    openHub();
    prize()->showWnd();
    // A record without look 90060 must leave the window alone, since records also arrive for other
    // reasons.
    setWing(record());
    EXPECT_TRUE(prize()->isVisible()) << "still locked: nothing happens";
    EXPECT_TRUE(tagTips().empty());
    // Look 90060 is now in the list, and the window takes this change as the success of the
    // unlock, with no other answer needed.
    setWing(with(record(), Value::record({{"unlockModelList", looks({90057, 90058, 90060})}})));
    EXPECT_FALSE(prize()->isVisible()) << "closed at once, without the slide";
    auto* view = dynamic_cast<ui::ActorViewer*>(prize()->getRootFrame()->findDescendant("actorView"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->actor(), nullptr) << "its model released";
    // The whole list is compared, so the order of the three tips counts and an extra one would
    // fail.
    EXPECT_EQ(tagTips(), (std::vector<std::string>{Localize_cns("UNLOCK_CURRENT_MODEL"),
                                                   Localize_cns("UNLOCK_SKILL_NO_DEATH"),
                                                   Localize_cns("GOT_ADDITIONAL_PROPERTY")}));
    // The hub both selects the new look and shows its model, so that the player returns to what
    // was just unlocked.
    EXPECT_EQ(hub()->selectedModel(), 90060);
    EXPECT_EQ(wingIn("WingsFrame/centreView"), "90060");
}

TEST_F(SpecialPrizeFrameTest, TooFewItemsOpenTheGuideOverTheHubAndTheWindow) {
    openHub();
    ASSERT_TRUE(tap("WingsFrame/blessBtn"));
    frames(5, 50);
    // No items are held here; the tap goes to the item cell, which leads to the guide.
    ASSERT_TRUE(tap("SpecialPrizeFrame/itemCell"));
    EXPECT_TRUE(window("FunTipsFrame")->isVisible());
    EXPECT_FALSE(prize()->isVisible());
    EXPECT_FALSE(hub()->isVisible());
    frames(5, 50);  // the guide slides in first
    ASSERT_TRUE(tap("FunTipsFrame/return"));
    frames(10, 50);
    // The guide hid two windows, and its return has to bring back both, not just the one it was
    // opened from.
    EXPECT_TRUE(prize()->isVisible());
    EXPECT_TRUE(hub()->isVisible());
}

// ---- the attribute sheet

using WingPropertyFrameTest = WingTest;

// Look 90060 puts a bonus in brackets behind each base value, one and a half times as large: 10
// gets +15, 7 gets +10.5 and 0 still shows +0. Without it the plain value stands alone.
TEST_F(WingPropertyFrameTest, TheBlessingLookAddsHalfAgainToEachBaseValue) {
    struct Case {
        bool blessed;
        std::vector<std::string> values;  // strength 10, intellect 7, agility 0, power 4
    } cases[] = {
        {false, {"10", "7", "0", "4"}},
        {true, {"10(+15)", "7(+10.5)", "0(+0)", "4(+6)"}},
    };
    openHub();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blessed);
        // The two cases differ only in look 90060, so the bonus can come from nothing else.
        setWing(with(record(), Value::record({{"unlockModelList", looks(c.blessed ? std::vector<int64_t>{90057, 90060}
                                                                                  : std::vector<int64_t>{90057})}})));
        ASSERT_TRUE(tap("WingsFrame/propertyBtn"));
        frames(5, 50);
        int i = 0;
        // The keys stand in the order of the expected values, which i steps through alongside.
        for (const char* key : {"LILIANG", "ZHILI", "MINJIE", "TILI"})
            EXPECT_EQ(title(std::string("WingPropertyFrame/value_") + key), c.values[i++]) << key;
        // These two values read the same in both cases, so the look does not raise them.
        EXPECT_EQ(title("WingPropertyFrame/value_HUOXISHANGHAIJIACHENG"), "10%");
        EXPECT_EQ(title("WingPropertyFrame/value_HUOXIKANGXING"), "25");
        if (c.blessed) {
            snapshotIfRequested("Wing_WingPropertyFrame_blessed");
            // A change while shown is read at once.
            setWing(with(record(), Value::record({{"strength", 20}, {"unlockModelList", looks({90060})}})));
            // Strength 20 gives a bonus of 30 without the sheet being closed and opened again.
            EXPECT_EQ(title("WingPropertyFrame/value_LILIANG"), "20(+30)");
        }
        ASSERT_TRUE(tap("WingPropertyFrame/return"));
        frames(5, 50);
        EXPECT_FALSE(window("WingPropertyFrame")->isVisible());
        EXPECT_TRUE(hub()->isVisible()) << "it closes back to the hub";
    }
}

// ---- the preview

class WingsPreviewFrameTest : public WingTest {
protected:
    WingsPreviewFrame* preview() { return window<WingsPreviewFrame>("WingsPreviewFrame"); }
    std::string buttonImage(int level) {
        const ui::Control* c = control("WingsPreviewFrame/previewLevel_" + std::to_string(level));
        return c ? c->image() : "<none>";
    }
};

TEST_F(WingsPreviewFrameTest, TheFirstShowPreviewsLevelOneWithNoButtonPressed) {
    // Without the fallback look's row no button stands for level 1.
    GetDataTable("WingImageUnlockConfig").set(90057, Value());
    openHub();
    ASSERT_TRUE(tap("WingsFrame/previewBtn"));
    // The buttons come from the rows of the look table: with the row for 90057 gone, levels 3, 6
    // and 9 are left.
    EXPECT_EQ(preview()->btnList, (std::vector<int64_t>{3, 6, 9}));
    EXPECT_EQ(title("WingsPreviewFrame/stateLine"), Localize_cns("YI_JIE_SUO"));
    // Level 1 still shows model 90057 and counts as reached, although its row is gone from the
    // table.
    EXPECT_EQ(wingIn("WingsPreviewFrame/actorView"), "90057");
    // No button matches level 1, so none may look pressed.
    for (int level : {3, 6, 9}) EXPECT_EQ(buttonImage(level), "anNiu7_default") << level;
    EXPECT_EQ(control("WingsPreviewFrame/levelPanel")->children().size(), 3u) << "one button a level";
}

TEST_F(WingsPreviewFrameTest, EachLevelShowsItsModelAndWhetherItIsReached) {
    GetDataTable("WingImageUnlockConfig").set(90063, Value::record({{"model", 90063}, {"unLockType", opWingUnlockType::level},
                                                                    {"condition", Value::record({{"level", 12}})}}));
    // The row for level 12 is added before the windows open, so that the preview builds a button
    // for it.
    openHub();
    ASSERT_TRUE(tap("WingsFrame/previewBtn"));
    frames(5, 50);
    struct Case {
        int level;
        const char* state;
        const char* wing;
    } cases[] = {{3, "YI_JIE_SUO", "90058"}, {6, "WEI_JIE_SUO", "90059"}, {12, "WEI_JIE_SUO", ""}};
    // The wing is at level 3, so 3 is reached while 6 and 12 are not. The viewer shows no wing for
    // level 12.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ASSERT_TRUE(tap("WingsPreviewFrame/previewLevel_" + std::to_string(c.level)));
        EXPECT_EQ(title("WingsPreviewFrame/stateLine"), Localize_cns(c.state));
        EXPECT_EQ(wingIn("WingsPreviewFrame/actorView"), c.wing) << "a level without a row wears model 0";
        EXPECT_EQ(buttonImage(c.level), "anNiu7_pressed");
        // Checks a button other than the one tapped, to see that the earlier choice is released: 6
        // while 3 is chosen, otherwise 3.
        EXPECT_EQ(buttonImage(c.level == 3 ? 6 : 3), "anNiu7_default");
    }
    // Level 12 was chosen last in the loop, so 6 is picked again to have a known choice before
    // closing.
    ASSERT_TRUE(tap("WingsPreviewFrame/previewLevel_6"));
    snapshotIfRequested("Wing_WingsPreviewFrame_level6");
    ASSERT_TRUE(tap("WingsPreviewFrame/return"));
    frames(5, 50);
    EXPECT_FALSE(preview()->isVisible());
    EXPECT_TRUE(hub()->isVisible());
    ASSERT_TRUE(tap("WingsFrame/previewBtn"));
    // The choice outlives the hide: the second show opens on level 6 with its button pressed, not
    // on level 1 as the first show does.
    EXPECT_EQ(preview()->lastSelectedLevel, 6) << "the level chosen last";
    EXPECT_EQ(buttonImage(6), "anNiu7_pressed");
    EXPECT_EQ(wingIn("WingsPreviewFrame/actorView"), "90059");
}

}  // namespace
}  // namespace rpg::test
