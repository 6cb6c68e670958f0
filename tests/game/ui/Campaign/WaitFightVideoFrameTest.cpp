/*
 * Drives the replay-wait overlay from request to hiding, on simulated frames instead of real time.
 * A request goes through `GetFightVideo`, the overlay shows, and then either a delivered begin
 * event or the eleventh second hides it. The tests look at what that leaves behind: the countdown
 * label, the ring's rotation, the timer and the event registrations. Frame lengths are chosen so
 * that each expected number or angle follows from the total time elapsed since the request.
 */
#include "game/ui/Campaign/WaitFightVideoFrame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/systems/FightSystem.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

class WaitFightVideoFrameTest : public WindowTest {
protected:
    WaitFightVideoFrame* overlay() { return window<WaitFightVideoFrame>("WaitFightVideoFrame"); }
    std::string countdown() { return overlay()->elem("time")->title(); }
    float ring() { return overlay()->elem("zhuanDong")->rotation(); }
    // Counts the overlay's own registrations for one event, so 1 also rules out a double
    // registration after repeated shows.
    size_t listens(const std::string& event) { return registrationsOf(overlay()).count(event); }
    // A replay asked for, as the stage sheet's replay button asks.
    void askReplay() { GetFightVideo(Value(77), Value(5)); }
    // The countdown label after each of `seconds` one-second frames; "hidden" once the overlay is.
    std::vector<std::string> countSeconds(int seconds) {
        std::vector<std::string> seen;
        for (int i = 0; i < seconds; ++i) {
            frames(1, 1000);
            // Visibility is checked after the frame has run, so the second that hides the overlay
            // is recorded as "hidden" and not as whatever the label still holds.
            seen.push_back(overlay()->isVisible() ? countdown() : "hidden");
        }
        return seen;
    }
};

TEST_F(WaitFightVideoFrameTest, MadeAtTheStartItShowsOnARequestAndHidesWhenTheReplayBegins) {
    // Has to come before any request, otherwise it could not tell a window made at start from one
    // made on demand.
    ASSERT_NE(wm().findMadeWindow("WaitFightVideoFrame"), nullptr) << "made when the manager starts";
    EXPECT_EQ(listens(EventDefine::COMBAT_FIGHT_VIDEO_APPLY), 1u);
    EXPECT_EQ(listens(EventDefine::COMBAT_FIGHT_VIDEO_BEGIN), 0u);

    askReplay();
    ASSERT_EQ(FightSystem::getInstance()->fightVideos().size(), 1u);
    ASSERT_TRUE(overlay()->isVisible());
    ui::Control* root = overlay()->getRootFrame();
    EXPECT_EQ(root->layer(), ui::Layer::Modal);
    EXPECT_FALSE(root->touchPassThrough()) << "nothing under the overlay takes touches";
    for (const char* name : {"di", "zhuanDong"}) {
        EXPECT_FLOAT_EQ(overlay()->elem(name)->size().w, WaitFightVideoFrame::kRingSize);
        EXPECT_TRUE(overlay()->elem(name)->touchPassThrough());
    }
    EXPECT_EQ(overlay()->elem("wait")->title(), Localize_cns("FIGHT_VIDEO_WAIT"));
    EXPECT_EQ(listens(EventDefine::COMBAT_FIGHT_VIDEO_BEGIN), 1u);

    // The replay begins within the first second: no number ever shows.
    frames(9, 100);
    // Nine frames of 100 ms make 900 ms, just short of the first tick at 1000 ms, so the label is
    // still empty.
    EXPECT_EQ(countdown(), "");
    deliver(EventDefine::COMBAT_FIGHT_VIDEO_BEGIN);
    EXPECT_FALSE(overlay()->isVisible());
    EXPECT_EQ(countdown(), "");
    EXPECT_EQ(timersOf(overlay()), 0);
    EXPECT_EQ(overlay()->timerId, 0);
    EXPECT_FALSE(overlay()->rotateAction->isRunning());
    EXPECT_EQ(listens(EventDefine::COMBAT_FIGHT_VIDEO_BEGIN), 0u);
    EXPECT_EQ(listens(EventDefine::COMBAT_FIGHT_VIDEO_APPLY), 1u) << "kept for the next replay";
    deliver(EventDefine::COMBAT_FIGHT_VIDEO_BEGIN);  // heard only while shown
    EXPECT_FALSE(overlay()->isVisible());

    // Unloaded while shown, it keeps no countdown and hears nothing more.
    askReplay();
    overlay()->unLoadWnd();
    EXPECT_EQ(timersOf(overlay()), 0);
    // Unloading drops the request registration too, whereas hiding keeps it.
    EXPECT_TRUE(registrationsOf(overlay()).empty());
}

TEST_F(WaitFightVideoFrameTest, WithoutABeginItCountsTenDownToOneAndHidesAtTheEleventhSecond) {
    const std::vector<std::string> tenToOne{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "hidden"};
    askReplay();
    EXPECT_EQ(countSeconds(11), tenToOne);
    EXPECT_EQ(timersOf(overlay()), 0);
    EXPECT_EQ(listens(EventDefine::COMBAT_FIGHT_VIDEO_BEGIN), 0u);

    // Shown again after it hid: a fresh countdown from nothing, then 10.
    askReplay();
    // The previous run got as far as "1", so an empty label here shows that nothing is carried
    // over.
    EXPECT_EQ(countdown(), "");
    EXPECT_EQ(countSeconds(11), tenToOne);
}

TEST_F(WaitFightVideoFrameTest, ASecondRequestWhileShownDoesNotRestartTheCountdown) {
    askReplay();
    // The id is kept to compare after the second request; a restarted countdown would be expected
    // to have a new timer.
    const int timer = overlay()->timerId;
    frames(3, 1000);
    // Stops halfway between ticks, at 3500 ms. The label reads 11 minus the whole seconds elapsed,
    // here 11 - 3 = 8.
    frames(1, 500);
    ASSERT_EQ(countdown(), "8");
    askReplay();
    EXPECT_EQ(overlay()->timerId, timer);
    EXPECT_EQ(countdown(), "8");
    EXPECT_EQ(listens(EventDefine::COMBAT_FIGHT_VIDEO_BEGIN), 1u);
    frames(1, 500);
    // The tick lands at 4000 ms, counted from the first request. A timer restarted at 3500 ms
    // would not have ticked until 4500 ms.
    EXPECT_EQ(countdown(), "7");
    EXPECT_EQ(countSeconds(8), (std::vector<std::string>{"6", "5", "4", "3", "2", "1", "hidden", "hidden"}));
}

TEST_F(WaitFightVideoFrameTest, TheInnerRingTurnsOncePerSevenSecondsWithoutPause) {
    askReplay();
    ui::Control* outer = overlay()->elem("di");
    frames(7, 250);  // 1750 ms: a quarter turn
    EXPECT_FLOAT_EQ(ring(), 90);
    frames(21, 250);  // 7000 ms: the turn ends and the next begins at once
    frames(7, 250);
    // 1750 ms into the second turn gives 360 * 1750 / 7000 = 90 again; any gap between turns would
    // leave the angle smaller.
    EXPECT_FLOAT_EQ(ring(), 90);
    EXPECT_FLOAT_EQ(outer->rotation(), 0) << "the outer ring stands still";
    EXPECT_TRUE(overlay()->elem("zhuanDong")->transformAboutAnchor()) << "about its centre, over the outer ring";

    // Hidden, the ring stops where it stands; shown again it turns again.
    deliver(EventDefine::COMBAT_FIGHT_VIDEO_BEGIN);
    const float stopped = ring();
    frames(4, 250);
    // A ring still running would have moved about 51 degrees in these 1000 ms.
    EXPECT_FLOAT_EQ(ring(), stopped);
    EXPECT_EQ(strayControllers(), 0u);
    askReplay();
    frames(7, 250);
    // The new turn starts from the angle where the ring stopped, not from zero: 90 more degrees
    // after 1750 ms.
    EXPECT_FLOAT_EQ(ring(), stopped + 90);
    EXPECT_TRUE(overlay()->rotateAction->isRunning());
}

TEST_F(WaitFightVideoFrameTest, Snapshot) {
    askReplay();
    frames(3, 1000);
    frames(1, 500);
    EXPECT_TRUE(showsTexts(overlay()->getRootFrame(), {"8", Localize_cns("FIGHT_VIDEO_WAIT")}));
    EXPECT_TRUE(showsImages(overlay()->getRootFrame(), {"di", "zhuanDong"}));
    snapshotIfRequested("WaitFightVideoFrame");
}

}  // namespace
}  // namespace rpg::test
