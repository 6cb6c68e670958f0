/*
 * Drives the guide's mask through its steps and checks the hole it leaves over a control. A test
 * places a target, issues a step, advances time with frames(count, ms) and then compares the
 * hole's size and centre, its modal state and the input switches. The size depends on the
 * milliseconds since the show, so the frames run before a check are part of the expected value.
 * Other tests follow what a hide, a battle, a dialog or an unload must give back or keep: timers,
 * event registrations, the chapter map's swiping and the second menu's click state.
 */
#include <gtest/gtest.h>

#include "game/ui/Common/ConfirmFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Guide/GuideMaskFrame.h"
#include "game/ui/MainMenu/SecondMenuFrame.h"
#include "support/Snapshot.h"
#include "game/ui/Guide/GuideFixture.h"

namespace rpg::test {
namespace {

class GuideMaskFrameTest : public GuideFixture {
protected:
    GuideMaskFrame* mask() { return window<GuideMaskFrame>("GuideMaskFrame"); }
    // The mask's root frame is itself the hole, so its size, order, visibility and modal state are
    // read from here.
    ui::Control* hole() { return mask()->getRootFrame(); }
    // A step of the guide logic on a target (or none).
    void step(const Value& record, ui::Control* on = nullptr) {
        // A null control is passed on as a nil Value, which makes it a step without a target.
        guide()->showGuideStep("GuideMaskFrame", record, on ? Value(on) : Value(), "");
    }
    ::testing::AssertionResult holeIs(float w, float h, ui::Point centre) {
        const ui::Control* f = hole();
        // Without a root frame the check fails with a message instead of reading through a null
        // pointer.
        if (!f) return ::testing::AssertionFailure() << "no frame";
        const ui::Point c = centreOf(f);
        // The shrink computes in floats, so size and centre may each be off by a hundredth of a
        // point.
        if (std::abs(f->width() - w) > 0.01f || std::abs(f->height() - h) > 0.01f ||
            std::abs(c.x - centre.x) > 0.01f || std::abs(c.y - centre.y) > 0.01f)
            return ::testing::AssertionFailure() << f->width() << " x " << f->height() << " at (" << c.x << ", " << c.y
                                                 << "), want " << w << " x " << h << " at (" << centre.x << ", "
                                                 << centre.y << ")";
        return ::testing::AssertionSuccess();
    }
};

// The hole starts 1800 wider and higher than its size and closes onto it in 300 ms; the frame is
// 2 points smaller each way and centred 1 point right of and below the target's centre.
TEST_F(GuideMaskFrameTest, TheHoleShrinksOntoItsTargetOverExplicitFrames) {
    ui::Control* t = target("Target", 200, 300, 100, 60);
    // With a target, width and height are margins added to its size: 100 + 20 - 2 = 118 wide and
    // 60 + 10 - 2 = 68 high once closed.
    step(Value::record({{"width", 20}, {"height", 10}}), t);
    const ui::Point at{251, 331};
    struct Tick {
        int frames;
        float grow;
    };
    // The frame counts are increments, not absolute times: 0, 1, 14, 15 and 10 frames of 10 ms
    // reach 0, 10, 150, 300 and 400 ms. The extra size falls linearly, 1800 * (1 - ms / 300), so
    // 10 ms leave 1740 and 150 ms leave 900. The last entry shows that it stays at 0 after the
    // end.
    const Tick ticks[] = {{0, 1800}, {1, 1740}, {14, 900}, {15, 0}, {10, 0}};
    int ms = 0;
    for (const Tick& k : ticks) {
        frames(k.frames, 10);
        ms += k.frames * 10;
        EXPECT_TRUE(holeIs(118 + k.grow, 68 + k.grow, at)) << "at " << ms << " ms";
    }
    EXPECT_TRUE(hole()->isModal());
    EXPECT_EQ(hole()->modalGroup(), 10);
    EXPECT_TRUE(hole()->hasModalMask());
    EXPECT_EQ(mask()->mElemList["maskImage"]->image(), "zhiYinFangDi");
    // The picture has the closed hole's width, so the two must be resized together.
    EXPECT_EQ(mask()->mElemList["maskImage"]->width(), 118);
    // The hole follows its target every 10 ms, keeping the size taken at the step.
    t->setPos(300, 500);
    // The new centre is (320, 520), so the hole goes to (321, 521). The smaller 40 by 40 target
    // does not change the 118 by 68 taken earlier.
    t->setSize(40, 40);
    frames(1, 10);
    EXPECT_TRUE(holeIs(118, 68, {321, 521}));
    snapshotIfRequested("GuideMaskFrame_onTarget");
}

TEST_F(GuideMaskFrameTest, WithoutATargetTheHoleStandsByTheScreenCentre) {
    struct Case {
        const char* what;
        Value record;
        float w, h;
        ui::Point centre;
        const char* image;
    };
    // Without a target, width and height are the size itself and no longer margins: 60 by 40 gives
    // 58 by 38. Offsets move the hole from its default centre (321, 481), so -100 and 50 give
    // (221, 531).
    const Case cases[] = {
        {"an empty record: 100 by 100 at the centre", Value::record({}), 98, 98, {321, 481}, "zhiYinFangDi"},
        {"its own size, moved, round", Value::record({{"width", 60}, {"height", 40}, {"offsetX", -100},
                                                      {"offsetY", 50}, {"ImageType", 1}}),
         58, 38, {221, 531}, "zhiYinYuanQuan"},
    };
    for (const Case& k : cases) {
        step(k.record);
        // 310 ms, just past the 300 ms shrink, so the final size is compared.
        frames(31, 10);
        EXPECT_TRUE(holeIs(k.w, k.h, k.centre)) << k.what;
        EXPECT_EQ(mask()->mElemList["maskImage"]->image(), k.image) << k.what;
        // Passing true unloads the mask as well, so the next case starts from a fresh one.
        guide()->hideGuideStep("GuideMaskFrame", true);
    }
}

// Inside the hole the frame keeps the touch from the control beneath, unless the step says
// noHandle; outside it the modal mask turns it away and the error note shows.
TEST_F(GuideMaskFrameTest, TouchesInsideAndOutsideTheHole) {
    ui::Control* t = target("Target", 200, 300, 100, 60);
    int clicks = 0;
    t->subscribeEvent(ui::UiEvent::Click, [&clicks](const Value&) { ++clicks; });
    for (bool noHandle : {false, true}) {
        SCOPED_TRACE(noHandle ? "noHandle" : "handled");
        clicks = 0;
        step(Value::record({{"noHandle", noHandle}}), t);
        EXPECT_FALSE(ui().inputEnabled()) << "the view takes no input in the first 500 ms";
        // Exactly 500 ms, which is enough for the view's input; the shrink ended at 300 ms, so the
        // hole now covers x 202 to 300 and y 302 to 360.
        frames(50, 10);
        EXPECT_TRUE(ui().inputEnabled());
        // The target's centre, inside the hole. The click count tells whether the frame kept the
        // touch or let it through.
        ui().tap(250, 330);
        EXPECT_EQ(clicks, noHandle ? 1 : 0);
        EXPECT_FALSE(window("ErrorDoTipsFrame")->isVisible());
        // Far outside the hole: the count must stay as it was in both modes, and the note must
        // appear.
        ui().tap(600, 900);
        EXPECT_EQ(clicks, noHandle ? 1 : 0);
        EXPECT_TRUE(window("ErrorDoTipsFrame")->isVisible());
        // The note has to be gone before the second pass, which expects it hidden after its first
        // tap.
        ASSERT_TRUE(tap("ErrorDoTipsFrame/note"));
        EXPECT_FALSE(window("ErrorDoTipsFrame")->isVisible());
        guide()->hideGuideStep("GuideMaskFrame", true);
    }
}

// Whatever switched the root window's touches or keys off, the mask switches them on again once it
// has been shown for more than 500 ms.
TEST_F(GuideMaskFrameTest, TheRootWindowsInputComesBackAfter500Ms) {
    // The switches are turned off after the step, so it is the mask's tick and not the show that
    // turns them on again.
    step(Value::record({}));
    ui().setTouchEnabled(false);
    ui().setKeypadEnabled(false);
    frames(50, 10);
    EXPECT_FALSE(ui().touchEnabled()) << "500 ms is not yet more than 500";
    frames(1, 10);
    EXPECT_TRUE(ui().touchEnabled());
    EXPECT_TRUE(ui().keypadEnabled());
    ui().setTouchEnabled(false);
    frames(1, 10);
    EXPECT_TRUE(ui().touchEnabled()) << "at every tick after that";
}

TEST_F(GuideMaskFrameTest, ATargetInTheChapterMapStopsItsSwipingUntilTheMaskIsUnloaded) {
    open(Value(kFirst));
    ui::Control* stageBtn = control("CopyCardFrame/next_btn");
    ASSERT_NE(stageBtn, nullptr);
    EXPECT_EQ(GuideMaskFrame::getSecondParentWindowName(stageBtn), "CopyCardFrame");
    // Setting the data is enough to decide on the lock, before anything is shown. This target's
    // top-level window is not the chapter map's, so swiping stays on.
    mask()->setTipsData(Value::record({}), target("Elsewhere", 0, 0, 10, 10));
    EXPECT_TRUE(map()->pageView()->touchMoveEnabled()) << "a target in another window leaves it on";
    EXPECT_FALSE(mask()->hasChapterMapLock());
    mask()->setTipsData(Value::record({}), stageBtn);
    EXPECT_FALSE(map()->pageView()->touchMoveEnabled()) << "off from the step on";
    mask()->showWnd();
    frames(40, 10);
    mask()->hideWnd();
    EXPECT_FALSE(map()->pageView()->touchMoveEnabled()) << "hiding alone leaves it off";
    // The lock belongs to the loaded mask, not to its visibility: a mask that is hidden and not
    // unloaded keeps the map from swiping.
    mask()->unLoadWnd();
    EXPECT_TRUE(map()->pageView()->touchMoveEnabled());
    EXPECT_FALSE(mask()->hasChapterMapLock());
}

TEST_F(GuideMaskFrameTest, TheTopLevelFrameOfATarget) {
    ui::Control* top = target("Top", 0, 0, 10, 10);
    ui::Control* inner = ui().createControl(ui::ControlType::Window, "inner");
    top->addChild(inner);
    ui::Control* leaf = ui().createControl(ui::ControlType::Button, "leaf");
    inner->addChild(leaf);
    ui::Control* loose = ui().createControl(ui::ControlType::Window, "loose");
    ui::Control* looseLeaf = ui().createControl(ui::ControlType::Button, "looseLeaf");
    loose->addChild(looseLeaf);
    ui::Control* deep = top;
    // Adds 31 nested windows, d0 to d30, below Top. That puts d30 beyond the depth the search
    // climbs, so it answers with the control's own name, as it does for a tree that never meets
    // the root.
    for (int i = 0; i < 31; ++i) {
        ui::Control* next = ui().createControl(ui::ControlType::Window, "d" + std::to_string(i));
        deep->addChild(next);
        deep = next;
    }
    EXPECT_EQ(GuideMaskFrame::getSecondParentWindowName(leaf), "Top");
    EXPECT_EQ(GuideMaskFrame::getSecondParentWindowName(top), "Top") << "right on the root window";
    EXPECT_EQ(GuideMaskFrame::getSecondParentWindowName(looseLeaf), "looseLeaf") << "a tree off the root";
    EXPECT_EQ(GuideMaskFrame::getSecondParentWindowName(deep), "d30") << "deeper than 30 levels";
    // This tree was never added to the root window, so the test has to release it itself.
    loose->release();
}

TEST_F(GuideMaskFrameTest, HidingAndShowingAgainReplaysTheShrinkAndFreesTheSecondMenu) {
    auto* menu = window<SecondMenuFrame>("SecondMenuFrame");
    ui::Control* t = target("Target", 200, 300, 100, 60);
    step(Value::record({}), t);
    // 400 ms: the hole has closed, but the 500 ms without input are not over, which the check
    // after the hide relies on.
    frames(40, 10);
    menu->setClickState(false);
    guide()->hideGuideStep("GuideMaskFrame");
    EXPECT_TRUE(menu->getClickState());
    EXPECT_FALSE(hole()->isVisible());
    EXPECT_FALSE(hole()->isModal());
    EXPECT_EQ(timersOf(mask()), 0);
    EXPECT_TRUE(registrationsOf(mask()).empty());
    EXPECT_FALSE(ui().inputEnabled()) << "the view's input comes back 500 ms after the show, hidden or not";
    frames(10, 10);
    EXPECT_TRUE(ui().inputEnabled());
    // Shown again without new data: the target and size of the last step are kept, and the shrink
    // restarts at 98 + 1800 by 58 + 1800.
    mask()->showWnd();
    EXPECT_TRUE(holeIs(1898, 1858, {251, 331}));
    frames(30, 10);
    EXPECT_TRUE(holeIs(98, 58, {251, 331}));
}

TEST_F(GuideMaskFrameTest, ABattleHidesTheMaskAndItsEndBringsItBackButAStorysEndDoesNot) {
    ui::Control* t = target("Target", 200, 300, 100, 60);
    step(Value::record({}), t);
    frames(60, 10);
    battleBegins();
    EXPECT_FALSE(hole()->isVisible());
    EXPECT_FALSE(hole()->isModal());
    EXPECT_FALSE(hole()->hasModalMask());
    EXPECT_EQ(timersOf(mask()), 0);
    EXPECT_TRUE(mask()->isVisible()) << "still shown for the window manager";
    // This registration must outlive the battle's hide, or nothing would tell the mask that the
    // battle is over.
    EXPECT_EQ(registrationsOf(mask()).count("STATE_DEACTIVE"), 1u);
    frames(20, 10);
    battleEnds();
    EXPECT_TRUE(hole()->isVisible());
    EXPECT_TRUE(hole()->isModal());
    EXPECT_TRUE(hole()->hasModalMask());
    EXPECT_TRUE(holeIs(1898, 1858, {251, 331})) << "the shrink plays again";
    EXPECT_TRUE(ui().inputEnabled()) << "a return does not switch the view's input off";
    frames(30, 10);
    EXPECT_TRUE(holeIs(98, 58, {251, 331}));

    setGameStateType(state_type::LIVE_STORY_STATE);
    EXPECT_FALSE(hole()->isVisible());
    setGameStateType(state_type::LIVE_BASE_STATE);
    frames(10, 10);
    EXPECT_FALSE(hole()->isVisible()) << "the end of a story brings nothing back";
    battleBegins();
    battleEnds();
    EXPECT_TRUE(hole()->isVisible()) << "the next battle's end does";
}

TEST_F(GuideMaskFrameTest, AConfirmDialogPausesTheMaskAndAnyOtherWindowIsCoveredAgainAt10Ms) {
    ui::Control* t = target("Target", 200, 300, 100, 60);
    step(Value::record({}), t);
    frames(10, 10);
    // After 100 of 300 ms two thirds of the 1800 are left, 1200.
    EXPECT_TRUE(holeIs(98 + 1200, 58 + 1200, {251, 331}));
    MsgSystem::getInstance()->ConfirmDialog("Leave the tutorial?");
    EXPECT_TRUE(mask()->isPaused());
    t->setPos(0, 0);
    frames(10, 10);
    EXPECT_TRUE(holeIs(98 + 1200, 58 + 1200, {251, 331})) << "neither moves nor resizes";
    // The clock runs on through the pause although the hole stands still, 100 ms before the dialog
    // and 100 ms during it.
    EXPECT_DOUBLE_EQ(mask()->shownMs(), 200);
    ASSERT_NE(MsgSystem::getInstance()->confirmDialog, nullptr);
    MsgSystem::getInstance()->confirmDialog->hideWnd();
    EXPECT_FALSE(mask()->isPaused());
    frames(1, 10);
    // The hole jumps to where it would have been: 1800 * 90 / 300 = 540 left at 210 ms, around the
    // target's new centre (50, 30) plus 1 each way.
    EXPECT_TRUE(holeIs(98 + 540, 58 + 540, {51, 31})) << "the size that 210 ms give";

    ui::Control* other = target("Other", 0, 0, 640, 960);
    EXPECT_GT(other->order(), hole()->order());
    frames(1, 10);
    EXPECT_GT(hole()->order(), other->order()) << "back in front within 10 ms";
}

// The mask holds its target by reference: a target released while shown is dropped and the hole
// stays where it stood, shrinking on.
TEST_F(GuideMaskFrameTest, ATargetReleasedWhileShownIsDropped) {
    ui::Control* t = target("Target", 200, 300, 100, 60);
    step(Value::record({}), t);
    frames(5, 10);
    t->release();
    // One tick after the release is enough for the mask to notice that its target is gone.
    frames(1, 16);
    EXPECT_EQ(mask()->target(), nullptr);
    frames(30, 10);
    EXPECT_TRUE(holeIs(98, 58, {251, 331}));
    // With no target left, the click handler still hides and unloads the mask.
    guide()->callOverlay("GuideMaskFrame", "onClickTips");
    EXPECT_FALSE(mask()->isVisible());
    EXPECT_FALSE(mask()->isLoaded());
}

}  // namespace
}  // namespace rpg::test
