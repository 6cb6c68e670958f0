/*
 * Plays the waiting spinner through its begin and end events on simulated frames of 100 ms, and
 * watches the two barriers that keep the player from acting. While the delay runs, the view's
 * input is off; once the window shows, input is back on and the modal root blocks taps instead. A
 * small probe control at the root's origin stands for the rest of the screen, so a tap on it tells
 * whether either barrier is up. The delay seen here is 500 ms, and teardown checks that the input
 * lock was given back.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiSystem.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/ui/Common/MsgWaitingFrame.h"
#include "launch/ui/UiUtil.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

class MsgWaitingFrameTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        probe_ = ui::UiSystem::get().createFrame("Probe", root());
        probe_->setPos(0, 0);
        probe_->setSize(40, 40);
    }
    void TearDown() override {
        ui_util::ReleaseWindow(probe_);
        // Checked before the base teardown, so it reads the state the test itself left behind.
        EXPECT_TRUE(inputOn()) << "nothing may leave the view's input off";
        WindowTest::TearDown();
    }

    MsgWaitingFrame* spinner() { return window<MsgWaitingFrame>("MsgWaitingFrame"); }
    bool shown() { return spinner()->isVisible(); }
    bool inputOn() { return ui::UiSystem::get().inputEnabled(); }
    void begin(const Value& record = Value()) { deliver(EventDefine::MSG_WAIT_BEGIN, record); }
    void end() { deliver(EventDefine::MSG_WAIT_END); }
    bool probeTakesTap() { return tap("Probe").ok; }

private:
    ui::Control* probe_ = nullptr;
};

TEST_F(MsgWaitingFrameTest, AQuickAnswerShowsNothingAndTheInputLockLastsOnlyThatLong) {
    ASSERT_NE(spinner(), nullptr) << "made when the manager starts";
    begin();
    EXPECT_FALSE(inputOn());
    EXPECT_FALSE(probeTakesTap());
    // 300 ms is still inside the delay, so the end that follows cancels a pending wait and not a
    // visible window.
    frames(3, 100);
    EXPECT_FALSE(inputOn());
    end();
    EXPECT_TRUE(inputOn());
    // This brings the total to 800 ms, past the 500 ms mark where a delay left running would have
    // shown the spinner.
    frames(5, 100);
    EXPECT_FALSE(shown());
    EXPECT_EQ(spinner()->delayShowTimer, 0);
    EXPECT_TRUE(probeTakesTap());
    end();  // nothing pending or shown: nothing happens
    EXPECT_FALSE(shown());
}

TEST_F(MsgWaitingFrameTest, AfterTheDelayTheModalSpinnerShowsWithInputBackOnAndGivesUpAtTheMaximumWait) {
    begin();
    frames(4, 100);
    EXPECT_FALSE(shown());
    frames(1, 100);
    ASSERT_TRUE(shown());
    EXPECT_TRUE(inputOn()) << "the lock ends with the delay";
    EXPECT_FALSE(spinner()->mElemList["info_frame"]->isVisible()) << "no text";
    EXPECT_TRUE(spinner()->getRootFrame()->isModal());
    EXPECT_FALSE(probeTakesTap()) << "the modal spinner blocks taps on everything else";

    frames(6, 100);
    EXPECT_FLOAT_EQ(spinner()->mElemList["Circle_frame"]->rotation(), 180) << "0.3 degrees per millisecond";
    // The six frames above count towards the maximum, so the spinner has now been up for
    // MAX_MSG_WAIT_TIME and still shows; the next frame goes past it.
    frames(MAX_MSG_WAIT_TIME / 100 - 6, 100);
    EXPECT_TRUE(shown());
    frames(1, 100);
    EXPECT_FALSE(shown()) << "a lost end cannot leave the player waiting";
    EXPECT_EQ(spinner()->timerId, 0);
    EXPECT_TRUE(probeTakesTap());
}

TEST_F(MsgWaitingFrameTest, TheWaitRecordChoosesTheTextTheLockAndTheBound) {
    begin(Value::record({{"text", "loading"}, {"lockInput", false}, {"bAlways", true}}));
    EXPECT_TRUE(inputOn());
    EXPECT_TRUE(probeTakesTap());
    // This record names no lockInput, and a begin locks by default, so input staying on proves
    // that the first record still rules.
    begin(Value::record({{"text", "other"}}));  // a second begin inside the delay is ignored
    EXPECT_TRUE(inputOn());
    frames(5, 100);
    ASSERT_TRUE(shown());
    EXPECT_EQ(spinner()->mElemList["info"]->title(), "loading");
    snapshotIfRequested("MsgWaitingFrame");
    EXPECT_TRUE(spinner()->mElemList["info_frame"]->isVisible());
    frames(MAX_MSG_WAIT_TIME / 100 + 20, 100);
    EXPECT_TRUE(shown()) << "unbounded";
    end();
    EXPECT_FALSE(shown());
    EXPECT_FALSE(spinner()->bShowAlways);
}

TEST_F(MsgWaitingFrameTest, ABeginWhileShownTakesTheNewRecordAndKeepsCounting) {
    begin(Value::record({{"text", "first"}, {"bAlways", true}}));
    frames(10, 100);
    ASSERT_TRUE(shown());
    begin(Value::record({{"text", "second"}, {"lockInput", true}}));
    EXPECT_FALSE(inputOn());
    frames(5, 100);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(spinner()->mElemList["info"]->title(), "second");
    EXPECT_FALSE(spinner()->bShowAlways);
    // 500 ms shown before the second begin plus 500 ms of its delay make 1000; a count restarted
    // by the new record would be far lower.
    EXPECT_GE(spinner()->during, 1000) << "counted from the first show";
    frames(MAX_MSG_WAIT_TIME / 100, 100);
    EXPECT_FALSE(shown());
}

TEST_F(MsgWaitingFrameTest, HidingTheSpinnerAnotherWayOrDeletingItWhilePendingLeavesInputOn) {
    begin();
    frames(5, 100);
    ASSERT_TRUE(shown());
    begin();
    EXPECT_FALSE(inputOn());
    // A begin on a visible spinner holds a lock and a pending delay together. Hiding drops the
    // lock and stops timerId, but leaves the delay running.
    wm().hideWindow("MsgWaitingFrame");
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(spinner()->timerId, 0);
    frames(5, 100);
    EXPECT_TRUE(shown()) << "the pending wait still shows at the end of its delay";
    end();

    begin();
    EXPECT_FALSE(inputOn());
    Delete(spinner());
    EXPECT_TRUE(inputOn()) << "deleted with its delay pending";
}

}  // namespace
}  // namespace rpg::test
