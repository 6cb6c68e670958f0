/*
 * Checks the splash window's 3100 ms timeline by stepping a frame clock in fixed slices and
 * reading alpha, scale, position and rotation at chosen moments. The fixture sets two title lines
 * and shows the window, and each test goes on from that show. The timed values depend on the
 * milliseconds passed since then, so frame counts within a test add up and can't be reordered.
 * Window and controls are looked up by name at each use, and no test holds a control across an
 * unload.
 */
#include "game/ui/Campaign/ArchedDoorFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/Control.h"
#include "game/logic/kit/Actions.h"
#include "game/ui/WindowEvents.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

class ArchedDoorFrameTest : public WindowTest {
protected:
    ArchedDoorFrame* splash() { return window<ArchedDoorFrame>("ArchedDoorFrame"); }
    ui::Control* part(const char* name) { return splash()->elem(name); }
    // Sets the texts before the show; the times in the tests count from showWnd().
    void play() {
        splash()->setTitle("Chapter 2", "The Cloud Stair");
        splash()->showWnd();
    }
};

TEST_F(ArchedDoorFrameTest, ItsTimelineFadesTheLinesInZoomsOutAndHidesAfter3100Ms) {
    WindowEventLog events;
    play();
    ASSERT_TRUE(splash()->isVisible());
    EXPECT_EQ(splash()->getRootFrame()->layer(), ui::Layer::Top);
    EXPECT_EQ(part("title1")->title(), "Chapter 2");
    EXPECT_EQ(part("title2")->title(), "The Cloud Stair");
    // No frame has run yet, so the show itself must put both lines at alpha 0, or they would flash
    // before their fade.
    EXPECT_FLOAT_EQ(part("titleFrame1")->alpha(), 0);
    EXPECT_FLOAT_EQ(part("titleFrame2")->alpha(), 0);

    struct Moment {
        // A multiple of 50, because the loop steps in whole 50 ms frames and its cast to int would
        // drop a remainder.
        double at;
        float line1Alpha, line2Alpha, line2Y, blockScale, windowAlpha;
    };
    // Line 1 fades in from 100 to 400 ms, line 2 from 300 to 1300 while it rises 100 points in
    // 500 ms on the inertial curve; the zoom runs from 1800 and the window fades from 2600 to 3100.
    const std::vector<Moment> table{
        {100, 0, 0, 150, 1, 255},
        {250, 127.5f, 0, 150, 1, 255},
        {400, 255, 25.5f, 214, 1, 255},
        {800, 255, 127.5f, 150, 1, 255},
        {1800, 255, 255, 150, 1, 255},
        {2050, 255, 255, 150, 4.5f, 255},
        {2600, 255, 255, 150, 8, 255},
        {2850, 255, 255, 150, 8, 127.5f},
    };
    double now = 0;
    for (const Moment& m : table) {
        // Steps just the time since the previous row: 400 to 800 ms is 8 frames.
        frames(static_cast<int>((m.at - now) / 50), 50);
        now = m.at;
        SCOPED_TRACE("at " + std::to_string(m.at) + " ms");
        EXPECT_NEAR(part("titleFrame1")->alpha(), m.line1Alpha, 0.5f);
        EXPECT_NEAR(part("titleFrame2")->alpha(), m.line2Alpha, 0.5f);
        EXPECT_NEAR(part("titleFrame2")->y(), m.line2Y, 0.5f);
        EXPECT_NEAR(part("titleFrame")->scale(), m.blockScale, 0.01f);
        EXPECT_NEAR(splash()->getRootFrame()->alpha(), m.windowAlpha, 0.5f);
    }
    EXPECT_NEAR(part("bgFrame2")->scale(), 3.3f, 0.01f);
    EXPECT_TRUE(splash()->rotateAction->isRunning()) << "the light turns until the end";
    EXPECT_EQ(events.of("ArchedDoorFrame"), std::vector<std::string>({"UI_SHOW_START ArchedDoorFrame",
                                                                       "UI_SHOW ArchedDoorFrame"}));

    frames(4, 50);  // 3050 ms
    EXPECT_TRUE(splash()->isVisible());
    frames(1, 50);  // 3100 ms
    EXPECT_FALSE(splash()->isVisible());
    EXPECT_EQ(events.of("ArchedDoorFrame").back(), "UI_HIDE ArchedDoorFrame");
    EXPECT_FALSE(splash()->rotateAction->isRunning());
    // Hiding must undo the zoom and the fades, so that the next show starts from rest.
    for (const char* name : {"rotateBgFrame", "bgFrame", "bgFrame2", "titleFrame", "titleFrame1", "titleFrame2"}) {
        EXPECT_FLOAT_EQ(part(name)->scale(), 1) << name;
        EXPECT_FLOAT_EQ(part(name)->alpha(), 255) << name;
    }
    EXPECT_FLOAT_EQ(splash()->getRootFrame()->alpha(), 255);
}

TEST_F(ArchedDoorFrameTest, TheLightTurnsOnceEvery3000MsAboutItsCentre) {
    play();
    frames(15, 100);
    // 1500 of 3000 ms is half a turn.
    EXPECT_NEAR(part("rotateBgFrame")->rotation(), 180, 0.5f);
    frames(15, 100);  // a turn ends and the next begins from its own end
    // The remainder lets a finished turn read as 0 or 360. The window still has 100 ms to go, so
    // the rotation must be running.
    EXPECT_NEAR(std::fmod(part("rotateBgFrame")->rotation(), 360.0f), 0, 0.5f);
    EXPECT_TRUE(splash()->rotateAction->isRunning());
}

TEST_F(ArchedDoorFrameTest, AHideFromOutsideStopsTheTimelineAndAShowLaterStartsItAfresh) {
    WindowEventLog events;
    play();
    frames(20, 100);  // inside the zoom
    splash()->hideWnd();
    EXPECT_FALSE(splash()->getRootFrame()->isVisible());
    EXPECT_FALSE(splash()->rotateAction->isRunning());
    // The zoom began at 1800 ms, so a scale of 1 at 2000 ms shows that the hide reset it.
    EXPECT_FLOAT_EQ(part("titleFrame")->scale(), 1);
    frames(20, 100);  // no step of the stopped timeline runs, and nothing hides twice
    const std::vector<std::string> hides = events.named("UI_HIDE");
    EXPECT_EQ(std::count(hides.begin(), hides.end(), "ArchedDoorFrame"), 1);

    splash()->setTitle("Chapter 3", "Rift");
    splash()->showWnd();
    EXPECT_EQ(part("title1")->title(), "Chapter 3");
    EXPECT_FLOAT_EQ(part("titleFrame1")->alpha(), 0);
    // 3000 ms after the second show; the frame after it reaches 3100.
    frames(30, 100);
    EXPECT_TRUE(splash()->isVisible());
    frames(1, 100);
    EXPECT_FALSE(splash()->isVisible()) << "a full 3100 ms from the new show";
}

TEST_F(ArchedDoorFrameTest, UnloadedMidwayNoLaterStepRunsAndALoadBuildsAFreshRotation) {
    play();
    frames(10, 100);
    splash()->hideWnd();
    splash()->unLoadWnd();
    EXPECT_EQ(splash()->rotateAction, nullptr);
    // 4000 ms outlasts the whole timeline, so a step left behind by the unload would have come
    // due.
    frames(40, 100);
    EXPECT_EQ(strayControllers(), 0u);
    play();
    ASSERT_NE(splash()->rotateAction, nullptr);
    // part() asks the reloaded window, so a rotation kept from the first load would point at
    // another control and fail here.
    EXPECT_EQ(splash()->rotateAction->window(), part("rotateBgFrame")) << "turns the new load's light";
}

TEST_F(ArchedDoorFrameTest, ItLetsEveryTouchThroughToTheMapBelow) {
    play();
    EXPECT_TRUE(splash()->getRootFrame()->touchPassThrough());
    // A child that kept touches would still cover part of the map although the root lets them
    // pass.
    for (const char* name : {"rotateBgFrame", "bgFrame", "bgFrame2", "titleFrame", "title1", "title2"})
        EXPECT_TRUE(part(name)->touchPassThrough()) << name;
}

TEST_F(ArchedDoorFrameTest, Snapshot) {
    play();
    frames(10, 100);
    const ui::Control* frame = splash()->getRootFrame();
    EXPECT_TRUE(showsTexts(frame, {"Chapter 2", "The Cloud Stair"}));
    EXPECT_TRUE(showsImages(frame, {"gongMen_guang", "gongMen", "gongMen_di"}));
    EXPECT_FLOAT_EQ(part("titleFrame1")->alpha(), 255);
    EXPECT_GT(part("titleFrame2")->alpha(), 0);
    snapshotIfRequested("ArchedDoorFrame_1000ms");
    frames(12, 100);
    EXPECT_TRUE(showsTexts(frame, {"Chapter 2", "The Cloud Stair"}));
    EXPECT_GT(part("titleFrame")->scale(), 1) << "the zoom is under way";
    snapshotIfRequested("ArchedDoorFrame_2200ms");
}

}  // namespace
}  // namespace rpg::test
