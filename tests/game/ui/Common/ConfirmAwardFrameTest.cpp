/*
 * Walks the award window through its queue and checks what the player reads and may tap along the
 * way. An award goes in by type, amount and stage id; the first opens the window, and one added
 * while it shows waits its turn. Time moves in fixed steps through `frames(count, ms)`, so the
 * zoom and the hold are checked by adding up steps. The close button moves the queue on, and its
 * enabled state tells whether the hold is over.
 */
#include <gtest/gtest.h>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/ui/Common/ConfirmAwardFrame.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

class ConfirmAwardFrameTest : public WindowTest {
protected:
    ConfirmAwardFrame* award() { return window<ConfirmAwardFrame>("ConfirmAwardFrame"); }
    ui::Control* confirm() { return control("ConfirmAwardFrame/close_btn"); }
    std::string shownText() { return award()->mElemList.get<ui::RichDisplayer>("des_rd")->plainText(); }
    std::string amount() { return award()->mElemList["icon_num"]->title(); }
};

TEST_F(ConfirmAwardFrameTest, AwardsShowOneAfterAnotherEachHeldForZoomAndHold) {
    award()->addAwardInfo("SHOUTONG", 20, 1001);
    award()->addAwardInfo("XIANTONG", 35, 1002);
    ASSERT_TRUE(award()->isVisible());
    EXPECT_EQ(shownText(), "首次通关Forest Gate获得钻石奖励");
    EXPECT_EQ(award()->mElemList["title"]->title(), "首次通关");
    EXPECT_EQ(amount(), "20");
    EXPECT_FLOAT_EQ(award()->getRootFrame()->scale(), 0.1f);
    EXPECT_EQ(confirm()->title(), "确定");

    // During the zoom and the hold a tap does nothing.
    frames(4, 50);
    EXPECT_FLOAT_EQ(award()->getRootFrame()->scale(), 1.0f);
    EXPECT_FALSE(tap("ConfirmAwardFrame/close_btn"));
    // 4 + 39 steps of 50 ms make 2150 ms with the button still off; two more make 2250 ms and it
    // is on. The hold may end anywhere between the two checks.
    frames(39, 50);
    EXPECT_FALSE(confirm()->isEnabled()) << "2150 ms in";
    frames(2, 50);
    EXPECT_TRUE(confirm()->isEnabled()) << "2250 ms in";

    ASSERT_TRUE(tap("ConfirmAwardFrame/close_btn"));
    EXPECT_TRUE(award()->isVisible());
    EXPECT_EQ(shownText(), "限时通关Old Bridge获得钻石奖励");
    EXPECT_EQ(award()->mElemList["title"]->title(), "限时通关");
    EXPECT_EQ(amount(), "35");
    EXPECT_FALSE(confirm()->isEnabled());
    frames(45, 50);
    ASSERT_TRUE(tap("ConfirmAwardFrame/close_btn"));
    EXPECT_FALSE(award()->isVisible());
}

TEST_F(ConfirmAwardFrameTest, AnAwardAddedWhileOneIsShownWaitsItsTurn) {
    award()->addAwardInfo("SHOUTONG", 20, 1001);
    frames(10, 50);
    award()->addAwardInfo("XIANTONG", 35, 1003);
    EXPECT_EQ(amount(), "20");
    EXPECT_FLOAT_EQ(award()->getRootFrame()->scale(), 1.0f) << "the shown award does not zoom again";
    // 10 + 40 steps are 2500 ms since the first award but 2000 ms since the second. A hold
    // restarted by the second add would still block the tap here.
    frames(40, 50);
    ASSERT_TRUE(tap("ConfirmAwardFrame/close_btn"));
    EXPECT_EQ(amount(), "35");
    EXPECT_EQ(shownText(), "限时通关Arena Steps获得钻石奖励");
}

TEST_F(ConfirmAwardFrameTest, AnUnknownTypeShowsNothingAndAStageWithoutANameLeavesItOut) {
    award()->addAwardInfo("SHOUCI", 20, 1001);
    EXPECT_FALSE(award()->isVisible());
    EXPECT_TRUE(award()->acheList.empty());

    award()->addAwardInfo("SHOUTONG", 5, 4242);
    EXPECT_EQ(shownText(), "首次通关获得钻石奖励");
}

TEST_F(ConfirmAwardFrameTest, HidingFromOutsideDropsTheQueueAndStopsTheActions) {
    award()->addAwardInfo("SHOUTONG", 20, 1001);
    award()->addAwardInfo("XIANTONG", 35, 1002);
    frames(1, 50);
    award()->hideWnd();
    EXPECT_TRUE(award()->acheList.empty());
    EXPECT_FLOAT_EQ(award()->getRootFrame()->scale(), 1.0f);
    // 50 steps are 2500 ms, longer than zoom and hold together, so an action that outlived the
    // hiding would show in the scale.
    frames(50, 50);
    EXPECT_FLOAT_EQ(award()->getRootFrame()->scale(), 1.0f);

    // The next award starts over with its own zoom and hold.
    award()->addAwardInfo("XIANTONG", 7, 1002);
    EXPECT_EQ(amount(), "7");
    EXPECT_FALSE(confirm()->isEnabled());
    frames(45, 50);
    ASSERT_TRUE(tap("ConfirmAwardFrame/close_btn"));
    EXPECT_FALSE(award()->isVisible());
}

}  // namespace
}  // namespace rpg::test
