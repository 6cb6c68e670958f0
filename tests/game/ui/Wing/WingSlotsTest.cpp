/*
 * Tests two windows around the wing's skill slots: the popup that opens the next slot for keys,
 * and the effect that flies a new skill's icon onto its slot. The popup is shown directly over an
 * installed record and followed through its button, price text and sent requests. The effect is
 * started by an event and stepped in 10 ms frames, so that each stage is read at a known time,
 * while the fixture counts its finish events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/ui/Wing/AddSkillToSlotFrame.h"
#include "game/ui/Wing/SkillAddSlotFrame.h"
#include "game/ui/Wing/WingTest.h"
#include "launch/framework/Event.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// ---- the slot popup: slot n of the sample costs n slot keys (40220)

class SkillAddSlotFrameTest : public WingTest {
protected:
    SkillAddSlotFrame* popup() { return window<SkillAddSlotFrame>("SkillAddSlotFrame"); }
    // The record is installed before the showing, which depends on its count of open slots. The
    // sample has one slot open, so the popup prices slot 2, at two keys.
    void openPopup(const Value& info = record()) {
        setWing(info);
        popup()->showWnd();
        frames(6, 50);
    }
    bool canOpen() { return control("SkillAddSlotFrame/addSlotBtn")->isEnabled(); }
};

TEST_F(SkillAddSlotFrameTest, TheOpenButtonFollowsThePriceAndTheBag) {
    props({{22, 40220, 1}});
    openPopup();
    snapshotIfRequested("Wing_SkillAddSlotFrame_price");
    EXPECT_EQ(title("SkillAddSlotFrame/itemCount"), "1/2");
    EXPECT_FALSE(canOpen());
    props({{22, 40220, 2}});
    deliver(EventDefine::ITEM_UPDATE);
    EXPECT_EQ(title("SkillAddSlotFrame/itemCount"), "2/2");
    EXPECT_TRUE(canOpen());
    ASSERT_TRUE(tap("SkillAddSlotFrame/addSlotBtn"));
    ASSERT_TRUE(tap("SkillAddSlotFrame/addSlotBtn"));
    EXPECT_EQ(sentCount(opCodes::C2G_WING_OPEN_HOLE), 2) << "no wait mark";
    // A refused opening leaves the popup open; the raised count hides it at once.
    setWing(record());
    EXPECT_TRUE(popup()->isVisible());
    // No frames run between this answer and the checks, so a slide-out, had one started, would
    // still show the root frame.
    setWing(with(record(), Value::record({{"skillSlot", 2}})));
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_FALSE(popup()->getRootFrame()->isVisible()) << "without the slide-out";
}

TEST_F(SkillAddSlotFrameTest, APriceOfNoCountOpensWithNothingHeldAndAPairWithoutEntryIsTheDefaultItem) {
    // A price pair holds the entry at 1 and the count at 2; only the count is set here, to 0.
    // Holding 0 against a price of 0 is enough to enable the button, and the missing entry falls
    // back to kDefaultItem for the icon.
    Value noEntry = Value::table();
    noEntry.set(2, 0);
    GetDataTable("WingSkillHoleConfig").set(2, Value::record({{"itemList", Value::list({noEntry})}}));
    openPopup();
    EXPECT_TRUE(canOpen());
    EXPECT_EQ(title("SkillAddSlotFrame/itemCount"), "0/0");
    EXPECT_EQ(control("SkillAddSlotFrame/itemIcon")->image(), GetItemImageNameByEntryId(SkillAddSlotFrame::kDefaultItem).image);
}

TEST_F(SkillAddSlotFrameTest, TheItemIconGuidesOrShowsTipsAndAllSixOpenHidesAtOnce) {
    openPopup();
    ASSERT_TRUE(tap("SkillAddSlotFrame/itemCell"));
    EXPECT_TRUE(window("FunTipsFrame")->isVisible()) << "too few: the guide";
    frames(5, 50);  // the guide slides in first
    ASSERT_TRUE(tap("FunTipsFrame/return"));
    frames(10, 50);
    ASSERT_TRUE(popup()->isVisible());
    props({{22, 40220, 2}});
    ASSERT_TRUE(tap("SkillAddSlotFrame/itemCell"));
    EXPECT_TRUE(window("ItemHintFrame")->isVisible()) << "enough: the item's tips";
    window("ItemHintFrame")->hideWnd();
    // Closing slides out; a show with all six open hides at once.
    ASSERT_TRUE(tap("SkillAddSlotFrame/close_btn"));
    frames(10, 50);
    EXPECT_FALSE(popup()->isVisible());
    openPopup(with(record(), Value::record({{"skillSlot", 6}})));
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_EQ(sentCount(opCodes::C2G_WING_OPEN_HOLE), 0);
}

// ---- the fly-in, over 10 ms frames

class AddSkillToSlotFrameTest : public WingTest {
protected:
    void SetUp() override {
        WingTest::SetUp();
        finished_ = makeEventHandler([this](Object*, const Value&) { ++finishes; });
        RegisterEvent(EventDefine::ADD_SKILL_EFFECT_FINISH, finished_, nullptr);
    }
    void TearDown() override {
        // The handler captures this, so it is taken off before the fixture goes away; finished_
        // keeps the very handler that was registered.
        UnRegisterEvent(EventDefine::ADD_SKILL_EFFECT_FINISH, finished_, nullptr);
        WingTest::TearDown();
    }
    AddSkillToSlotFrame* effect() { return window<AddSkillToSlotFrame>("AddSkillToSlotFrame"); }
    ui::Control* icon() { return control("AddSkillToSlotFrame/iconFrame"); }
    int finishes = 0;

private:
    EventHandler finished_;
};

// The fade takes 800 ms, the shake is over by 1210 ms and the icon is on its target by 1510 ms.
// The fly timer runs on past the arrival, and only its end brings the success effect; the finish
// event comes later still, with the hide.
TEST_F(AddSkillToSlotFrameTest, TheIconFadesShakesFliesOntoItsSlotAndTheWindowHidesAfterTheEnd) {
    ASSERT_NE(effect(), nullptr) << "made when the manager starts";
    openHub();
    FireEvent(EventDefine::ICON_FLY_EVENT, IconFlyEventArgs(201, 40, 728));
    ASSERT_TRUE(effect()->isVisible());
    EXPECT_EQ(icon()->image(), "skill_201");
    EXPECT_FALSE(tap("WingsFrame/feedBtn").ok) << "nothing below takes a tap";
    frames(40, 10);
    EXPECT_GT(icon()->alpha(), 0);
    EXPECT_LT(icon()->alpha(), 255) << "halfway through the 800 ms fade";
    EXPECT_FALSE(shown("AddSkillToSlotFrame/lightingView"));
    // With the 40 frames before, this makes 810 ms, one frame past the fade, so the shake has
    // started and the flight has not.
    frames(41, 10);
    EXPECT_EQ(icon()->alpha(), 255);
    EXPECT_TRUE(shown("AddSkillToSlotFrame/lightingView")) << "the shake under the lightning";
    EXPECT_EQ(effect()->flyTimer, 0);
    frames(40, 10);
    EXPECT_FALSE(shown("AddSkillToSlotFrame/lightingView"));
    ASSERT_NE(effect()->flyTimer, 0) << "flying";
    frames(30, 10);
    EXPECT_EQ(icon()->x(), 40);
    EXPECT_EQ(icon()->y(), 728) << "set exactly on the target";
    EXPECT_FALSE(shown("AddSkillToSlotFrame/successView"));
    int ticks = 0;
    // The bound of 200 ticks makes a timer that never stops fail the test instead of hanging it.
    for (; ticks < 200 && effect()->flyTimer; ++ticks) frames(1, 10);
    EXPECT_GT(ticks, 50) << "the icon waits on its target until the second is over";
    ASSERT_EQ(effect()->flyTimer, 0);
    ASSERT_TRUE(shown("AddSkillToSlotFrame/successView"));
    auto* success = dynamic_cast<ui::ActorViewer*>(control("AddSkillToSlotFrame/successView"));
    ASSERT_NE(success, nullptr);
    EXPECT_NE(success->actor(), nullptr) << "the success effect plays in its viewer";
    // The success view is offset from the icon's target by 68 and 56: 40 - 68 = -28 and 728 - 56 =
    // 672.
    EXPECT_EQ(control("AddSkillToSlotFrame/successView")->x(), -28);
    EXPECT_EQ(control("AddSkillToSlotFrame/successView")->y(), 672);
    EXPECT_EQ(finishes, 0);
    for (int i = 0; i < 300 && effect()->isVisible(); ++i) frames(1, 10);
    EXPECT_FALSE(effect()->isVisible());
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(icon()->alpha(), 0);
    EXPECT_EQ(icon()->x(), AddSkillToSlotFrame::kIconX);
    EXPECT_EQ(effect()->successEffect, nullptr);
    EXPECT_EQ(effect()->lightingEffect, nullptr) << "both effects are deleted at the hide";
    EXPECT_TRUE(tap("WingsFrame/feedBtn").ok);
}

// After 1110 ms the fade and the shake are over and the fly timer runs; one more 10 ms frame puts
// the icon on (500, 100).
TEST_F(AddSkillToSlotFrameTest, ATargetAboveTheStartRowIsReachedAtTheFirstTick) {
    FireEvent(EventDefine::ICON_FLY_EVENT, IconFlyEventArgs(202, 500, 100));
    frames(81, 10);
    frames(30, 10);
    ASSERT_NE(effect()->flyTimer, 0);
    frames(1, 10);
    EXPECT_EQ(icon()->y(), 100);
    EXPECT_EQ(icon()->x(), 500);
    // Cutting the flight short still fires the finish event once, since it belongs to the hide and
    // not to the last stage, and no timer is left running for the hidden window.
    effect()->hideWnd();
    EXPECT_EQ(finishes, 1) << "every hide announces the end";
    EXPECT_EQ(timersOf(effect()), 0);
}

}  // namespace
}  // namespace rpg::test
