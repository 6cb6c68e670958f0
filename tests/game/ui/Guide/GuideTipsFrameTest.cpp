/*
 * Checks where the guide's tip places itself and its arrow, how it finds the control it points at,
 * and what closes, hides or restores it. Steps go through the guide logic, and the laid-out frame
 * is compared with exact screen rectangles. With the shared text and font the plain tip measures
 * 120 by 60 and the upper layout 150 by 100, and the expected positions are worked out from these
 * sizes. A first step is laid out at once, while a tip already shown takes up a new step at its
 * next 20 ms tick, so those tests run a frame before checking.
 */
#include <gtest/gtest.h>

#include "game/ui/Guide/GuideTipsFrame.h"
#include "support/Snapshot.h"
#include "game/ui/Guide/GuideFixture.h"

namespace rpg::test {
namespace {

// "ABCDE" in a 40-point font measures 100 by 40.
const Value kText = "ABCDE";
// Tests that compare a tip's size need this font, since the size comes from the measured text: 100
// by 40 becomes a tip of 120 by 60.
const Value kFont = "ht_40_cc";

class GuideTipsFrameTest : public GuideFixture {
protected:
    GuideTipsFrame* tip() { return window<GuideTipsFrame>("GuideTipsFrame"); }
    ui::Control* frame() { return tip()->getRootFrame(); }
    ui::Control* arrow() { return tip()->mElemList["bg_arrow"]; }
    void step(const Value& record, ui::Control* on = nullptr) {
        guide()->showGuideStep("GuideTipsFrame", record, on ? Value(on) : Value());
    }
    // Hands over the control itself under "window", so no lookup by name takes part; the tests of
    // the lookup use "windowName" instead.
    static Value pointingAt(ui::Control* c, const char* dir) {
        return Value::record({{"content", kText}, {"font", kFont},
                              {"pointingInfo", Value::record({{"window", c}, {"dir", dir}})}});
    }
    ::testing::AssertionResult tipIs(float x, float y, float w, float h) {
        const ui::Rect r = frame()->screenRect();
        // Compared without a tolerance, because the positions and sizes used here come out as
        // whole points.
        if (r.left != x || r.top != y || r.width() != w || r.height() != h)
            return ::testing::AssertionFailure() << r.width() << " x " << r.height() << " at (" << r.left << ", "
                                                 << r.top << ")";
        return ::testing::AssertionSuccess();
    }
};

TEST_F(GuideTipsFrameTest, TheTipStandsBesideItsControlAndStaysOnTheScreen) {
    struct Case {
        const char* what;
        const char* dir;
        ui::Rect control;
        ui::Rect tip;
        bool arrowShown;
    };
    // Beside a control the tip is centred on it: to the left x is 300 - 120 = 180, and below it x
    // is 340 - 60 = 280 and y is 460 - 5 = 455. Above, x would be 20 - 75 = -55 and is pulled to
    // 0, with y at 500 - 100 + 5 = 405. Near the bottom y would be 935, but the tip may end at 970
    // at most, so it starts at 910. At the right edge 640 - 120 = 520 wins, even though the tip
    // then covers the control.
    const Case cases[] = {
        {"left: against the control's left edge", "left", ui::Rect::xywh(300, 400, 80, 60),
         ui::Rect::xywh(180, 400, 120, 60), false},
        {"right: against its right edge", "right", ui::Rect::xywh(300, 400, 80, 60),
         ui::Rect::xywh(380, 400, 120, 60), false},
        {"down: below it, overlapping by 5", "down", ui::Rect::xywh(300, 400, 80, 60),
         ui::Rect::xywh(280, 455, 120, 60), false},
        {"up: above it, clamped at x 0", "up", ui::Rect::xywh(0, 500, 40, 40), ui::Rect::xywh(0, 405, 150, 100),
         true},
        {"near the bottom it may reach 10 points beyond", "down", ui::Rect::xywh(300, 900, 40, 40),
         ui::Rect::xywh(260, 910, 120, 60), false},
        {"beyond the right edge it is pulled in", "right", ui::Rect::xywh(560, 100, 80, 60),
         ui::Rect::xywh(520, 100, 120, 60), false},
    };
    for (const Case& k : cases) {
        ui::Control* c = target("Pointed", k.control.left, k.control.top, k.control.width(), k.control.height());
        step(pointingAt(c, k.dir));
        EXPECT_TRUE(tipIs(k.tip.left, k.tip.top, k.tip.width(), k.tip.height())) << k.what;
        EXPECT_EQ(arrow()->isVisible(), k.arrowShown) << k.what;
        // Unloading gives the next case a tip that is laid out at once, without waiting for a
        // tick.
        guide()->hideGuideStep("GuideTipsFrame", true);
        c->release();
    }
}

// Above a control the bubble carries the arrow; pulled in at the left edge, the arrow moves back so
// that it still points at the control's centre.
TEST_F(GuideTipsFrameTest, TheUpperLayoutKeepsItsArrowOverTheControl) {
    ui::Control* c = target("Pointed", 0, 500, 40, 40);
    step(pointingAt(c, "up"));
    ui::Control* bg = tip()->mElemList["bg"];
    EXPECT_EQ(bg->image(), "zhiYinTiShiKuang01");
    EXPECT_EQ(bg->height(), 90);
    EXPECT_EQ(bg->width(), 153);
    // The tip was moved right by 55, from -55 to 0, so the arrow goes left by the same 55, from 60
    // to 5. Its centre then lies at x 20, the middle of the 40 wide control.
    EXPECT_EQ(arrow()->x(), 5) << "60 had the tip not been pulled in";
    EXPECT_EQ(arrow()->y(), 73);
    EXPECT_EQ(centreOf(arrow()).x, 20);
    EXPECT_TRUE(arrow()->isShown());
    EXPECT_EQ(arrow()->image(), "zhiYinTiShiKuang02");
    snapshotIfRequested("GuideTipsFrame_up");
    // A short text: the bubble is never lower than 73 points.
    Value shortStep = pointingAt(c, "up");
    // A smaller font lowers the text, so the bubble would drop below the 90 it had and meets its
    // minimum height.
    shortStep.set("font", "ht_10_cc");
    step(shortStep);
    frames(1, 20);  // a shown tip takes a new step at its next tick
    EXPECT_EQ(bg->height(), GuideTipsFrame::kMinUpBubble);
}

TEST_F(GuideTipsFrameTest, WhereTheControlComesFrom) {
    ui::Control* war = control("MainMenuFrame/war_btn");
    ASSERT_NE(war, nullptr);
    const ui::Point warCentre = centreOf(war);
    struct Case {
        const char* what;
        Value pointing, windowInfo;
        ui::Control* want;
    };
    // None of these cases names a direction, so they also show that "left" is the default, even
    // when the path finds no control.
    const Case cases[] = {
        {"by path from the root window", Value::record({{"windowName", "MainMenuFrame/war_btn"}}), Value(), war},
        {"by the guide logic's lookup", Value::record({}),
         Value::record({{"rootWindow", "MainMenuFrame"}, {"windowName", "war_btn"}}), war},
        {"a path that finds nothing", Value::record({{"windowName", "MainMenuFrame/nothing"}}), Value(), nullptr},
    };
    for (const Case& k : cases) {
        Value record = Value::record({{"content", kText}, {"font", kFont}, {"pointingInfo", k.pointing}});
        // The key is left out when the case has no lookup, so that the record holds pointingInfo
        // alone.
        if (!k.windowInfo.isNil()) record.set("windowInfo", k.windowInfo);
        step(record);
        EXPECT_EQ(tip()->pointed(), k.want) << k.what;
        EXPECT_EQ(tip()->direction(), "left") << k.what;
        // In the left layout the tip's right edge touches the control's left edge, which is its
        // centre less half its width.
        if (k.want) EXPECT_EQ(frame()->screenRect().right, warCentre.x - war->width() / 2) << k.what;
        else EXPECT_TRUE(tipIs(40, 70, 120, 60)) << k.what << ": at (offsetX, offsetY) in the left layout";
        guide()->hideGuideStep("GuideTipsFrame", true);
    }
    expectErrorLine("windowInfo Error  window can't find ");
    // The path in pointingInfo is valid here, but the failed windowInfo lookup takes precedence:
    // there is no control and no direction. The tip is then centred on its offsets, 300 - 60 = 240
    // and 300 - 30 = 270.
    step(Value::record({{"content", kText}, {"font", kFont}, {"offsetX", 300}, {"offsetY", 300},
                        {"pointingInfo", Value::record({{"windowName", "MainMenuFrame/war_btn"}})},
                        {"windowInfo", Value::record({{"rootWindow", "NoSuchFrame"}})}}));
    EXPECT_EQ(tip()->pointed(), nullptr);
    EXPECT_EQ(tip()->direction(), "");
    EXPECT_TRUE(tipIs(240, 270, 120, 60)) << "its text at its plain place";
}

TEST_F(GuideTipsFrameTest, AStepWithoutAControlAfterOneWithIt) {
    ui::Control* c = target("Pointed", 0, 500, 40, 40);
    step(pointingAt(c, "up"));
    guide()->showGuideStep("GuideTipsFrame",
                           Value::record({{"content", kText}, {"font", kFont}, {"windox_pos", "LeftTop"},
                                          {"offsetX", 200}, {"offsetY", 300}}));
    // The tip is still shown from the step before, so the new record is taken up at this tick.
    // "LeftTop" puts its corner, not its centre, on the offsets, and the arrow and control of the
    // old step must be gone.
    frames(1, 20);
    EXPECT_TRUE(tipIs(200, 300, 120, 60));
    EXPECT_FALSE(arrow()->isVisible());
    EXPECT_EQ(tip()->pointed(), nullptr);
}

TEST_F(GuideTipsFrameTest, ATouchClosesATipOfGuideType0Only) {
    ui::Control* other = target("Other", 0, 800, 100, 100);
    int otherClicks = 0;
    other->subscribeEvent(ui::UiEvent::Click, [&otherClicks](const Value&) { ++otherClicks; });
    step(Value::record({{"content", kText}, {"font", kFont}, {"guideType", 2}}));
    EXPECT_TRUE(frame()->isModal());
    EXPECT_EQ(frame()->modalGroup(), 10);
    ASSERT_TRUE(tap("GuideTipsFrame"));
    EXPECT_TRUE(tip()->isVisible()) << "guideType 2: a touch on it does nothing";
    // The centre of the other window. Its click count stays 0 because the tip is modal.
    ui().tap(50, 850);
    EXPECT_EQ(otherClicks, 0) << "and a touch elsewhere reaches no other window";

    // A record without guideType behaves as type 0: the frame stops being modal, and a touch on it
    // hides and unloads it.
    step(Value::record({{"content", kText}, {"font", kFont}}));
    frames(1, 20);
    EXPECT_FALSE(frame()->isModal());
    ASSERT_TRUE(tap("GuideTipsFrame"));
    EXPECT_FALSE(tip()->isVisible());
    EXPECT_FALSE(tip()->isLoaded());
    EXPECT_TRUE(registrationsOf(tip()).empty());
    EXPECT_EQ(timersOf(tip()), 0);
}

TEST_F(GuideTipsFrameTest, ATipWithoutTextHidesItselfAndTheNetFailureClosesOne) {
    // Without content there is nothing to lay out, so the tip ends hidden and must not leave its
    // timer running.
    step(Value::record({}));
    EXPECT_FALSE(tip()->isVisible());
    EXPECT_EQ(timersOf(tip()), 0);
    step(Value::record({{"content", kText}, {"guideType", 1}}));
    EXPECT_TRUE(tip()->isVisible());
    guide()->callOverlay("GuideTipsFrame", "onGameNetFalseEvent");
    EXPECT_FALSE(tip()->isVisible());
    EXPECT_FALSE(tip()->isLoaded());
}

TEST_F(GuideTipsFrameTest, ABattleHidesTheTipAndItsEndBringsItBack) {
    ui::Control* c = target("Pointed", 300, 400, 80, 60);
    Value record = pointingAt(c, "left");
    record.set("guideType", 1);
    step(record);
    battleBegins();
    EXPECT_FALSE(frame()->isVisible());
    EXPECT_FALSE(frame()->isModal());
    EXPECT_EQ(timersOf(tip()), 0);
    // Moved while the tip has no timer, so the new place can come only from the layout done when
    // the battle ends: 200 - 120 = 80.
    c->setPos(200, 100);
    battleEnds();
    EXPECT_TRUE(frame()->isVisible());
    EXPECT_TRUE(frame()->isModal());
    EXPECT_TRUE(tipIs(80, 100, 120, 60)) << "laid out anew at once";
    c->setPos(300, 400);
    // One tick of the restarted timer picks up the second move, 300 - 120 = 180.
    frames(1, 20);
    EXPECT_TRUE(tipIs(180, 400, 120, 60)) << "and following its control every 20 ms";
}

// A tip given a window without pointing information sits inside it and goes with it.
TEST_F(GuideTipsFrameTest, ATipAttachedToAWindow) {
    ui::Control* host = target("Host", 100, 200, 300, 300);
    step(Value::record({{"content", kText}, {"font", kFont}, {"windox_pos", "LeftTop"}, {"offsetX", 10},
                        {"offsetY", 20}}),
         host);
    // As a child of the host the tip takes its offsets from the host's corner: 100 + 10 = 110 and
    // 200 + 20 = 220.
    EXPECT_EQ(frame()->parent(), host);
    EXPECT_TRUE(tipIs(110, 220, 120, 60));
    // Releasing the host takes the tip's frame with it. The ticks that follow must cope with a
    // missing frame and leave no timer behind.
    host->release();
    frames(2, 20);
    EXPECT_EQ(tip()->getRootFrame(), nullptr);
    EXPECT_EQ(timersOf(tip()), 0) << "no timer runs on a frame that went with its window";
}

}  // namespace
}  // namespace rpg::test
