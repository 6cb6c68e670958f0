/*
 * Plays the tower's backdrop scenes in steps of 100 ms and checks positions, flashes, requests and
 * the hub's buttons at exact times. A floor change starts with onNextFloorEnd(): a zoom-out from
 * scale 3 to 1 over ten steps, then a climb of the tower and the front strip, whose end puts both
 * back to 0 and enables the hub's buttons. The climb tests set the floor record, show the hub and
 * only then start the scene, since showing the hub stops a climb under way.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/logic/kit/Actions.h"
#include "game/ui/Activity/SkyTower/SkyTowerServerPrizeFrame.h"
#include "game/ui/Movie/FullBalckFrame.h"
#include "SkyTowerFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

class SkyTowerBGMoiveFrameTest : public SkyTowerTest {
protected:
    SkyTowerServerPrizeFrame* milestoneWindow() { return window<SkyTowerServerPrizeFrame>("SkyTowerServerPrizeFrame"); }
    float towerY() { return bg()->towerMove()->alignOffset().y; }
    float stripY() { return bg()->frontStrip()->alignOffset().y; }
    // Filters by request id and exciteType, so other requests in the log do not count; each match
    // adds 1.
    int sentOf(const std::string& exciteType) {
        int n = 0;
        for (const auto& r : sent())
            n += r.id == opCodes::C2G_EXCITE_DATA && r.fields.get("exciteType").toString() == exciteType;
        return n;
    }
};

// In these cases one floor takes 2800 ms and more floors 4800 ms, with the front strip 200 ms
// longer. The sunshine period fits frontMs / floors * 3 / 11: six floors count as four, so 5000 /
// 4 * 3 / 11 = 340.91.
TEST_F(SkyTowerBGMoiveFrameTest, AClimbShowsAtMostFourFloors) {
    struct Case {
        const char* what;
        int64_t jump;
        double towerMs, frontMs, period;
        int flashes;
    };
    const Case cases[] = {
        {"six floors climb as four", 6, 4800, 5000, 340.91, 4},
        {"one floor", 1, 2800, 3000, 818.18, 1},
        {"two floors take as long as four", 2, 4800, 5000, 681.82, 2},
        {"a record without its jump climbs one floor", 0, 2800, 3000, 818.18, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A jump of 0 in the table means a record with no jumpFloor field at all, not one that
        // holds 0.
        if (c.jump) record(10, c.jump);
        else tower->setFloorRecord(Value::record({{"currentFloor", 10}}));
        const int64_t jump = c.jump ? c.jump : 1;
        hub()->showWnd();
        // Disabled by hand, so that canClick at the end shows that the climb's end enabled the
        // buttons.
        hub()->setAllBtnEnable(false);
        hub()->setRefreshFloorEnable(false);
        bg()->onNextFloorEnd();
        // Cleared after the scene has started, so the two requests counted below belong to the
        // zoom-out or its end.
        clearSent();
        EXPECT_EQ(bg()->state, SkyTowerBGMoiveFrame::NEXT);
        EXPECT_FLOAT_EQ(bg()->towerArea()->scale(), 3) << "from the zoomed-in look";
        frames(10, 100);
        EXPECT_FLOAT_EQ(bg()->towerArea()->scale(), 1);
        ASSERT_TRUE(bg()->towerClimb()->isRunning());
        EXPECT_DOUBLE_EQ(bg()->towerClimb()->time(), c.towerMs);
        EXPECT_DOUBLE_EQ(bg()->frontClimb()->time(), c.frontMs);
        EXPECT_NEAR(bg()->sunshinePeriod, c.period, 0.01);
        EXPECT_EQ(sentOf("singletower"), 1);
        EXPECT_EQ(sentOf("servertower"), 1);
        // The hub counts its number up over the tower's time: the last number at (jump - 1) steps.
        const double step = std::floor(c.towerMs / static_cast<double>(jump));
        // For six floors the step is 4800 / 6 = 800 ms, so the last number comes at 5 * 800 = 4000
        // ms, frame 40: the hub counts all six floors while the tower climbs four. For one floor
        // the result is 0 and the number is there at once.
        const int lastAt = static_cast<int>(step * static_cast<double>(jump - 1) / 100);
        if (lastAt > 0) {
            frames(lastAt - 1, 100);
            EXPECT_NE(hub()->drawnFloors.back(), 10 + jump);
            frames(1, 100);
        }
        EXPECT_EQ(hub()->drawnFloors.back(), 10 + jump);
        // Six more seconds outlast the longest front climb of 5000 ms.
        frames(60, 100);
        EXPECT_EQ(bg()->flashes, c.flashes);
        EXPECT_FLOAT_EQ(towerY(), 0) << "put back";
        EXPECT_FLOAT_EQ(stripY(), 0);
        EXPECT_TRUE(hub()->canClick) << "the buttons came back";
        hub()->hideWnd();
        clearSent();
    }
}

// The values fit 700 * floors * sqrt(t), with t the elapsed part of the time: four floors at a
// quarter give 2800 * 0.5 = 1400 before wrapping, and one floor gives 350.
TEST_F(SkyTowerBGMoiveFrameTest, TheTowerRuleWrapsEveryFloorButTheLast) {
    EXPECT_FLOAT_EQ(SkyTowerBGMoiveFrame::towerYAt(4, 0.25), 0) << "1400 wraps to 0";
    EXPECT_FLOAT_EQ(SkyTowerBGMoiveFrame::towerYAt(4, 1.0 / 16), 700) << "exactly 700 stays";
    EXPECT_FLOAT_EQ(SkyTowerBGMoiveFrame::towerYAt(1, 0.25), 350);
    // One floor ends at exactly 700 before the end puts it back.
    record(10, 1);
    hub()->showWnd();
    bg()->onNextFloorEnd();
    frames(10, 100);
    // 28 steps are the full 2800 ms of a one-floor climb. lastTowerY keeps the 700 of the last
    // step, while the layer itself is already back at 0.
    frames(28, 100);
    EXPECT_FLOAT_EQ(bg()->lastTowerY, 700);
    EXPECT_FLOAT_EQ(towerY(), 0);
    hub()->hideWnd();
}

TEST_F(SkyTowerBGMoiveFrameTest, TheSunshineFlashesAt750OfALap) {
    record(10, 1);
    hub()->showWnd();
    bg()->onNextFloorEnd();
    frames(10, 100);
    // 1100 * sqrt(t / 3000) reaches 750 at 1394.8 ms.
    frames(13, 100);
    // After 13 steps the distance is 1100 * sqrt(1300 / 3000), about 724; the 14th step brings it
    // to about 751, past the mark.
    EXPECT_EQ(bg()->flashes, 0);
    EXPECT_FLOAT_EQ(bg()->sunshine()->alpha(), SkyTowerBGMoiveFrame::kSunAlpha);
    frames(1, 100);
    EXPECT_EQ(bg()->flashes, 1);
    frames(2, 100);
    EXPECT_GT(bg()->sunshine()->alpha(), SkyTowerBGMoiveFrame::kSunAlpha) << "flashing";
    hub()->hideWnd();
    // Each later lap flashes again: 2200 * sqrt(t / 5000) reaches 1100 + 750 at 3535.5 ms.
    record(10, 2);
    // The first climb was left unfinished, and this show stops it. The flash count has to start
    // again too, or the first lap here would bring it to 2.
    hub()->showWnd();
    bg()->onNextFloorEnd();
    frames(10, 100);
    frames(35, 100);
    EXPECT_EQ(bg()->flashes, 1);
    EXPECT_FLOAT_EQ(bg()->sunshine()->alpha(), SkyTowerBGMoiveFrame::kSunAlpha) << "the first flash is over";
    // At 3500 ms the distance is about 1841, just short of 1850; this step takes it to about 1867.
    frames(1, 100);
    EXPECT_EQ(bg()->flashes, 2);
    frames(1, 100);
    EXPECT_GT(bg()->sunshine()->alpha(), SkyTowerBGMoiveFrame::kSunAlpha) << "the second lap's flash";
    hub()->hideWnd();
}

// No frame runs between the finishing call and the checks, so whatever the climb's end does must
// be done when the call returns.
TEST_F(SkyTowerBGMoiveFrameTest, FinishingRunsTheWholeFloorChangeWithinTheCall) {
    struct Case {
        const char* what;
        bool fastEnd;
        int stateBefore;
    };
    const Case cases[] = {
        {"checkAndFinishFloorPlay during the zoom-out", false, SkyTowerBGMoiveFrame::NEXT},
        {"fastEndNextFloor in state 3", true, SkyTowerBGMoiveFrame::NEXT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        record(10, 2);
        team(true, false);
        hub()->showWnd();
        hub()->setAllBtnEnable(false);
        bg()->onNextFloorEnd();
        // 300 ms lies inside the zoom-out of 1000 ms, so the climb has not begun; the fast-end
        // case adds 700 ms to reach it.
        frames(3, 100);
        clearSent();
        tower->clearCalls();
        if (c.fastEnd) {
            frames(7, 100);  // the climb under way
            ASSERT_TRUE(bg()->towerClimb()->isRunning());
            bg()->fastEndNextFloor();
        } else {
            bg()->checkAndFinishFloorPlay();
            // The zoom-out was cut short, so the call itself has to send the two requests that
            // otherwise go out by its end.
            EXPECT_EQ(sentOf("singletower"), 1);
            EXPECT_EQ(sentOf("servertower"), 1);
        }
        EXPECT_FALSE(bg()->towerClimb()->isRunning());
        EXPECT_FLOAT_EQ(towerY(), 0);
        EXPECT_FLOAT_EQ(stripY(), 0);
        EXPECT_FLOAT_EQ(bg()->playerCard()->alpha(), 0) << "the card fades in from clear";
        EXPECT_TRUE(hub()->canClick);
        // The order counts as well, since the vectors are compared element by element.
        EXPECT_EQ(tower->calls(), (std::vector<std::string>{"showFrameAndSetCallBack 1", "checkTeamPetListState"}));
        hub()->hideWnd();
    }
    // Out of state 3 the call starts the next-floor scene: the zoom-out from scale 3, then the climb.
    team(false);
    hub()->showWnd();
    bg()->onOutTower();
    frames(10, 100);
    EXPECT_EQ(bg()->state, SkyTowerBGMoiveFrame::OUT);
    bg()->fastEndNextFloor();
    EXPECT_EQ(bg()->state, SkyTowerBGMoiveFrame::NEXT);
    EXPECT_FLOAT_EQ(bg()->towerArea()->scale(), 3);
    frames(10, 100);
    EXPECT_TRUE(bg()->towerClimb()->isRunning());
    hub()->hideWnd();
}

TEST_F(SkyTowerBGMoiveFrameTest, AJumpBelowOneIsRefusedAndTheButtonsStay) {
    hub()->showWnd();
    hub()->setAllBtnEnable(false);
    expectErrorLine("calculateMoveActionByJumpFloor jump floor 0 below 1");
    EXPECT_FALSE(bg()->calculateMoveActionByJumpFloor(0));
    // A refusal skips the climb's end too, so buttons that were disabled stay disabled.
    EXPECT_FALSE(hub()->canClick);
    EXPECT_FALSE(bg()->towerClimb()->isRunning());
    hub()->hideWnd();
}

TEST_F(SkyTowerBGMoiveFrameTest, AHubShownAgainMidClimbStopsItWithoutItsEnd) {
    record(10, 3);
    hub()->showWnd();
    hub()->setAllBtnEnable(false);
    bg()->onNextFloorEnd();
    // 15 steps are 1000 ms of zoom-out and 500 ms of climb.
    frames(15, 100);
    ASSERT_TRUE(bg()->towerClimb()->isRunning());
    hub()->hideWnd();
    frames(5, 100);
    EXPECT_TRUE(bg()->towerClimb()->isRunning()) << "hiding leaves the climb running";
    hub()->showWnd();
    EXPECT_FALSE(bg()->towerClimb()->isRunning());
    // Long enough for the climb to have ended had it gone on; the buttons staying off show that
    // its end did not run.
    frames(60, 100);
    EXPECT_FALSE(hub()->canClick) << "as the hub left them";
    hub()->hideWnd();
}

TEST_F(SkyTowerBGMoiveFrameTest, TheEntryWaitsHalfASecondThenZoomsInAndFadesToTheCallback) {
    hub()->showWnd();
    int called = 0;
    // The callback is set before the wait begins and runs once, after the wait, the zoom and the
    // fade: 500 ms, 1000 ms and at most 600 ms.
    bg()->setEnterTowerCallBack([&](Object*) { ++called; }, nullptr);
    bg()->startEnterWait();
    frames(4, 100);
    EXPECT_NE(bg()->state, SkyTowerBGMoiveFrame::ENTER);
    frames(1, 100);
    EXPECT_EQ(bg()->state, SkyTowerBGMoiveFrame::ENTER) << "once the wait reached 500 ms";
    EXPECT_EQ(bg()->enterTimer, 0);
    EXPECT_EQ(timersOf(bg()), 0);
    frames(10, 100);
    auto* black = window<FullBalckFrame>("FullBalckFrame");
    EXPECT_TRUE(black->isVisible()) << "the zoom's end fades to black";
    EXPECT_EQ(called, 0);
    frames(6, 100);
    EXPECT_EQ(called, 1);
    black->hideWnd();
    hub()->hideWnd();
}

TEST_F(SkyTowerBGMoiveFrameTest, TheCardShowsTheFirstPasserOfTheFloorAheadAsTheMilestoneWindowKeepsIt) {
    // Server milestones at floors 10, 20 and 30 (indexes 1 to 3); the floor ahead is 19 + 1.
    record(19, 1);
    hub()->showWnd();
    clearSent();
    bg()->updatePlayerWnd();
    EXPECT_FALSE(bg()->playerCard()->isVisible()) << "no first passers known yet";
    EXPECT_EQ(sentOf("servertower"), 1) << "the milestone window asks for them";
    struct Case {
        const char* what;
        int64_t passedIndex;
        bool shown;
    };
    for (const Case& c : {Case{"only floor 10 was passed", 1, false}, Case{"floor 20 was passed by Ann", 2, true}}) {
        SCOPED_TRACE(c.what);
        Value passers = Value::table();
        // The list is keyed by milestone index, not by floor. Floor 20 has index 2, so an entry at
        // index 1 must not bring up the card.
        passers.set(c.passedIndex, Value::list({0, "Ann", 301}));
        milestoneWindow()->updatePrizeStateList(passers);
        clearSent();
        bg()->updatePlayerWnd();
        EXPECT_EQ(bg()->playerCard()->isVisible(), c.shown);
        EXPECT_EQ(sent().size(), 0u) << "a kept list asks nothing";
    }
    EXPECT_EQ(bg()->mElemList["player_name"]->title(), "Ann");
    // A jump of three floors from 17 lands on floor 20 as well; one from 18 on 21, which has none.
    record(17, 3);
    // The passer list is still the one from the loop's last case; nothing but the record has
    // changed.
    bg()->updatePlayerWnd();
    EXPECT_TRUE(bg()->playerCard()->isVisible());
    record(18, 3);
    bg()->updatePlayerWnd();
    EXPECT_FALSE(bg()->playerCard()->isVisible());
    hub()->hideWnd();
}

TEST_F(SkyTowerBGMoiveFrameTest, PictureOfTheHubOverItsBackdropMidClimb) {
    record(17, 3);
    Value passers = Value::table();
    passers.set(2, Value::list({0, "Ann", 301}));
    // Given before the hub is shown, so that a first passer is known for floor 17 + 3 = 20.
    milestoneWindow()->updatePrizeStateList(passers);
    hub()->showWnd();
    snapshotIfRequested("SkyTowerFrame");
    hub()->setRefreshFloorEnable(false);
    bg()->onNextFloorEnd();
    // 22 steps put the second picture 1200 ms into the climb.
    frames(22, 100);
    snapshotIfRequested("SkyTowerBGMoiveFrame_climb");
    frames(60, 100);
    hub()->hideWnd();
}

}  // namespace
}  // namespace rpg::test
