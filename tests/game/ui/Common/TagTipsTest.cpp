/*
 * Checks two kinds of passing message by stepping frame time and reading position, alpha and timer
 * ids. Tags share five strips above the screen centre, where a new one pushes the older ones up;
 * the screen tip is a single strip that holds one text for a given time. Both are started through
 * MsgSystem, wait on a timer, then fade and hide, after which their timers must be gone. Steps of
 * 100 ms make the turning points countable, so the frame counts in the tests add up from the
 * moment a message is shown.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/ScreenTipsFrame.h"
#include "game/ui/Common/TagTips.h"
#include "launch/ui/UiUtil.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

class TagTipsTest : public WindowTest {
protected:
    MsgSystem& tips() { return *MsgSystem::getInstance(); }
    TagTips& tags() { return *TagTips::getInstance(); }
    ui::Control* strip(int n) { return control("TagTips" + std::to_string(n)); }
    // How far the strip's centre stands above the screen centre.
    float rise(int n) {
        ui::Control* s = strip(n);
        // 480 is the middle of a screen 960 high, and y grows downwards, so a strip above the
        // middle gives a positive number.
        return 480 - (s->y() + s->height() / 2);
    }
};

TEST_F(TagTipsTest, ATagStandsForEighteenHundredMillisecondsThenFadesOverTwoHundredAndTheTimerStops) {
    tips().AddTagTips("no gold");
    ASSERT_NE(strip(1), nullptr);
    EXPECT_TRUE(strip(1)->isShown());
    EXPECT_EQ(rise(1), 110);
    EXPECT_EQ(strip(1)->width(), 620);
    EXPECT_EQ(strip(1)->height(), 40);
    EXPECT_EQ(strip(1)->layer(), ui::Layer::Effect);
    for (int n = 2; n <= 5; ++n) EXPECT_FALSE(strip(n)->isVisible()) << n;

    // 17 * 100 = 1700 ms, the last step before the 1800 ms are over. The next one starts the fade,
    // which shows as a nonzero actionId.
    frames(17, 100);
    EXPECT_EQ(strip(1)->alpha(), 255) << "still waiting out its time";
    EXPECT_EQ(tags().frameList[0].actionData->actionId, 0);
    frames(1, 100);
    EXPECT_NE(tags().frameList[0].actionData->actionId, 0) << "the fade starts at 1800 ms";
    frames(1, 100);
    EXPECT_TRUE(strip(1)->isVisible());
    EXPECT_LT(strip(1)->alpha(), 255);
    EXPECT_GT(strip(1)->alpha(), 0);
    frames(1, 100);
    EXPECT_FALSE(strip(1)->isVisible()) << "hidden when the fade ends";
    EXPECT_FALSE(tags().frameList[0].actionData.has_value());
    EXPECT_NE(tags().TimeId, 0) << "stopped at its next tick";
    frames(1, 100);
    EXPECT_EQ(tags().TimeId, 0);
    // Counts the running timers as well, since a TimeId of 0 alone would not prove that the timer
    // was stopped.
    EXPECT_EQ(timersOf(&tags()), 0);
}

TEST_F(TagTipsTest, OlderTagsStepUpFortyFivePointsWhateverTheirHeightAndASixthReplacesTheOldest) {
    tips().AddTagTips("one");
    tips().AddTagTips("two");
    EXPECT_EQ(rise(2), 110);
    EXPECT_EQ(rise(1), 155);

    // #br breaks the line, so this strip is taller than 40. With a step of 45 from centre to
    // centre the older ones still go to 155 and 200.
    tips().AddTagTips("three#brrows#brhigh");
    EXPECT_GT(strip(3)->height(), 40);
    EXPECT_EQ(rise(3), 110);
    EXPECT_EQ(rise(2), 155) << "the step is counted between centres, not heights";
    EXPECT_EQ(rise(1), 200);

    tips().AddTagTips("four");
    tips().AddTagTips("five");
    // Half a second passes so that the old tags and the sixth can be told apart by their remaining
    // time: 1800 - 500 = 1300 against a full 1800.
    frames(5, 100);
    tips().AddTagTips("six");
    EXPECT_EQ(tags().lastIndex, 1);
    snapshotIfRequested("TagTips_five");
    EXPECT_EQ(rise(1), 110) << "the oldest strip takes the new tag at once";
    EXPECT_EQ(tags().frameList[0].actionData->during, 1800);
    EXPECT_EQ(rise(5), 155);
    EXPECT_EQ(rise(4), 200);
    EXPECT_EQ(rise(3), 245);
    EXPECT_EQ(rise(2), 290);
    EXPECT_EQ(tags().frameList[1].actionData->during, 1300) << "the others keep their own time";
}

TEST_F(TagTipsTest, ATagDroppedWhileFadingLosesItsFadeAndTheStripsAreMadeOnce) {
    tips().AddTagTips("old");
    frames(18, 100);
    ASSERT_NE(tags().frameList[0].actionData->actionId, 0);
    // The first four take strips 2 to 5 and the fifth comes round to strip 1, which is in the
    // middle of its fade.
    for (int i = 0; i < 5; ++i) tips().AddTagTips("more");
    EXPECT_EQ(tags().lastIndex, 1);
    EXPECT_EQ(strip(1)->alpha(), 255);
    // 300 ms is longer than the 200 ms fade, so a fade left over from the old tag would have
    // hidden the strip by now.
    frames(3, 100);
    EXPECT_TRUE(strip(1)->isVisible()) << "the old fade was removed with its tag";
    EXPECT_EQ(strip(1)->alpha(), 255);
    int count = 0;
    // rfind from position 0 matches only names that begin with TagTips. Six tags were added, yet
    // there must be five strips, as they are reused.
    for (ui::Control* c : root()->children()) count += c->name().rfind("TagTips", 0) == 0;
    EXPECT_EQ(count, 5);
}

TEST_F(TagTipsTest, ATagNeverTakesATouchFromTheControlBelow) {
    ui::Control* probe = ui::UiSystem::get().createFrame("Probe", root());
    probe->setPos(300, 350);
    probe->setSize(40, 40);
    tips().AddTagTips("over the probe");
    // The point is the probe's centre, and the strip's centre is at 480 - 110 = 370 too. Without
    // this overlap the tap would prove nothing.
    ASSERT_TRUE(strip(1)->screenRect().contains({320, 370}));
    auto r = tap("Probe");
    EXPECT_TRUE(r.ok) << r.reason;
    ui_util::ReleaseWindow(probe);
}

class ScreenTipsTest : public WindowTest {
protected:
    MsgSystem& tips() { return *MsgSystem::getInstance(); }
    ScreenTipsFrame* screen() { return window<ScreenTipsFrame>("ScreenTipsFrame"); }
    bool shown() { return screen()->isVisible(); }
};

TEST_F(ScreenTipsTest, AScreenTipStaysTenSecondsByDefaultThenFadesFiveHundredAndHides) {
    tips().ShowScreenTips("the boss has come");
    ASSERT_TRUE(shown());
    ui::Control* frame = screen()->getRootFrame();
    snapshotIfRequested("ScreenTipsFrame");
    EXPECT_TRUE(showsImages(frame, {"tongYongZiYuanDiTiao"})) << "the strip draws its background";
    EXPECT_EQ(frame->y(), 150);
    EXPECT_EQ(frame->x(), 10);
    EXPECT_EQ(frame->height(), 50);
    EXPECT_NE(dynamic_cast<ui::RichDisplayer*>(screen()->mElemList["msg"])->plainText().find("the boss has come"),
              std::string::npos);
    frames(99, 100);
    EXPECT_EQ(frame->alpha(), 255);
    // Completes the 10'000 ms and starts the fade. Four more steps are 400 of its 500 ms, so the
    // strip is faint but still shown, and two more carry it past the end.
    frames(1, 100);
    frames(4, 100);
    EXPECT_TRUE(shown());
    EXPECT_LT(frame->alpha(), 255);
    frames(2, 100);
    EXPECT_FALSE(shown());
    EXPECT_EQ(screen()->TimeId, 0);
    EXPECT_EQ(screen()->frameAction, 0);
}

TEST_F(ScreenTipsTest, AGivenTimeUpdatesAndAShowAgainFollowTheirRules) {
    tips().ShowScreenTips("short", 3000);
    frames(30, 100);
    // 600 ms, enough for the 500 ms fade that starts after the three seconds.
    frames(6, 100);
    EXPECT_FALSE(shown()) << "faded out after three seconds";

    tips().ShowScreenTips("first", 3000);
    frames(20, 100);
    tips().UpdateScreenTips("changed");
    EXPECT_NE(dynamic_cast<ui::RichDisplayer*>(screen()->mElemList["msg"])->plainText().find("changed"),
              std::string::npos);
    // 2000 + 1000 ms makes up the three seconds of the first call. Had the update begun the
    // countdown again, no fade would be running yet.
    frames(10, 100);
    ASSERT_NE(screen()->frameAction, 0) << "the update left the countdown running";

    frames(2, 100);
    tips().ShowScreenTips("again", 3000);
    EXPECT_EQ(screen()->frameAction, 0) << "the fade under way stops";
    EXPECT_EQ(screen()->getRootFrame()->alpha(), 255);
    // 2900 ms after the second call, 100 short of its own three seconds, so the strip must still
    // be whole.
    frames(29, 100);
    EXPECT_TRUE(shown());
    EXPECT_EQ(screen()->getRootFrame()->alpha(), 255) << "the countdown started again";
    tips().HideScreenTips();
    EXPECT_FALSE(shown());
    EXPECT_EQ(screen()->TimeId, 0);

    // Hidden halfway through its fade, the strip comes back whole however it is shown again.
    tips().ShowScreenTips("fading", 1000);
    // One second of waiting and 200 ms of the fade, so the strip is hidden with its alpha below
    // 255.
    frames(12, 100);
    ASSERT_LT(screen()->getRootFrame()->alpha(), 255);
    tips().HideScreenTips();
    // Shown through the window manager rather than ShowScreenTips, so restoring the alpha has to
    // be part of showing the window.
    wm().showWindow("ScreenTipsFrame");
    EXPECT_EQ(screen()->getRootFrame()->alpha(), 255);
    tips().HideScreenTips();
}

TEST_F(ScreenTipsTest, TheStripKeepsTouchesToItself) {
    ui::Control* probe = ui::UiSystem::get().createFrame("Probe", root());
    // The probe spans y 160 to 190, inside the strip's 150 to 200. Unlike a tag, this strip takes
    // the touch, so the tap on the probe must fail.
    probe->setPos(300, 160);
    probe->setSize(40, 30);
    tips().ShowScreenTips("over the probe");
    EXPECT_FALSE(tap("Probe").ok);
    ui_util::ReleaseWindow(probe);
}

}  // namespace
}  // namespace rpg::test
