/*
 * Covers two popups: a modal text box opened through MsgSystem, and a tooltip placed next to a
 * control. Both are checked by real taps and by their place on the 640 x 960 screen. They differ
 * in how they end: the box is closed by its button and keeps its root frame for the next opening,
 * while the tooltip closes at a release anywhere and is unloaded, to be built again at the next
 * show.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/Common/CharacterTipsFrame.h"
#include "game/ui/Common/CommonTipsFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "launch/ui/UiUtil.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

class CharacterTipsFrameTest : public WindowTest {
protected:
    CharacterTipsFrame* box() { return window<CharacterTipsFrame>("CharacterTipsFrame"); }
};

TEST_F(CharacterTipsFrameTest, TheBoxIsModalShowsALongTextFromItsStartAndClosesOnlyByItsButton) {
    // Stands in for another window in the top left corner, clear of the box, which starts at x 48
    // and y 283.5. A tap on it therefore fails because of the modal box and not because it is
    // covered.
    ui::Control* probe = ui::UiSystem::get().createFrame("Probe", root());
    probe->setPos(0, 0);
    probe->setSize(40, 40);
    std::string longText;
    for (int i = 1; i <= 30; ++i) longText += "row " + std::to_string(i) + "#br";

    EXPECT_TRUE(MsgSystem::getInstance()->AddCharacterTipsFrame("Rules", longText));
    ASSERT_TRUE(box()->isVisible());
    ui::Control* frame = box()->getRootFrame();
    EXPECT_TRUE(showsImages(frame, {"JGGtongYongHeiDi"})) << "the box is on the screen with its background";
    EXPECT_FLOAT_EQ(frame->x(), (640 - 544) / 2.0f) << "a 544 x 393 box in the middle of the screen";
    EXPECT_FLOAT_EQ(frame->y(), (960 - 393) / 2.0f);
    EXPECT_FLOAT_EQ(frame->width(), 544);
    EXPECT_FLOAT_EQ(frame->height(), 393);
    EXPECT_EQ(box()->mElemList["title"]->title(), "Rules");
    snapshotIfRequested("CharacterTipsFrame");
    auto* content = dynamic_cast<ui::RichDisplayer*>(box()->mElemList["content"]);
    ASSERT_NE(content, nullptr);
    EXPECT_GT(content->maxScroll(), 0) << "the text is longer than the box";
    EXPECT_EQ(content->scrollOffset(), 0) << "shown from its first row";

    EXPECT_FALSE(tap("Probe").ok) << "other windows take no taps";
    EXPECT_TRUE(box()->isVisible());
    // The button hides the box, gives up the modal state and empties the stored title and content;
    // the probe can then be tapped again.
    auto r = tap("CharacterTipsFrame/return");
    ASSERT_TRUE(r.ok) << r.reason;
    EXPECT_FALSE(box()->isVisible());
    EXPECT_FALSE(frame->isVisible()) << "the box leaves the screen";
    EXPECT_FALSE(frame->isModal());
    EXPECT_TRUE(box()->title.empty());
    EXPECT_TRUE(box()->content.empty());
    EXPECT_TRUE(tap("Probe").ok);

    EXPECT_TRUE(MsgSystem::getInstance()->AddCharacterTipsFrame("Again", "short"));
    // Uses the frame pointer taken at the first opening, which holds only because hiding this box
    // does not release its root frame.
    EXPECT_TRUE(showsTexts(frame, {"Again", "short"})) << "the box comes back at its next opening";
    box()->hideWnd();
    ui_util::ReleaseWindow(probe);
}

// The anchored tooltip, opened over controls of a test frame laid on the screen.
class CommonTipsFrameTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The launcher's widget module forwards the root window's releases as named events.
        loadUiUtilModule();
        anchorFrame_ = ui::UiSystem::get().createFrame("Anchors", root());
        anchorFrame_->setPos(0, 0);
        anchorFrame_->setSize(640, 960);
        // The frame covers the whole screen, so touches have to pass through it to reach what lies
        // beneath.
        anchorFrame_->setTouchPassThrough(true);
    }
    void TearDown() override {
        // Released before the base class tears down the window setup that its parent belongs to.
        ui_util::ReleaseWindow(anchorFrame_);
        WindowTest::TearDown();
    }
    // The parent frame sits at 0, 0, so the positions given here are screen positions too.
    ui::Control* anchorAt(float x, float y, float w = 60, float h = 60) {
        ui::Control* c = ui::UiSystem::get().createFrame("anchor", nullptr);
        anchorFrame_->addChild(c);
        c->setPos(x, y);
        c->setSize(w, h);
        return c;
    }
    CommonTipsFrame* tooltip() { return window<CommonTipsFrame>("CommonTipsFrame"); }
    // Read afresh at each call, as the tooltip is placed anew at each show.
    ui::Rect box() { return tooltip()->getRootFrame()->screenRect(); }
    void open(ui::Control* anchor, const std::string& content = "a skill that hits twice and then once more") {
        tooltip()->showCommonTips("Double Strike", content, anchor);
    }

private:
    ui::Control* anchorFrame_ = nullptr;
};

TEST_F(CommonTipsFrameTest, TheTooltipSitsAboveItsControlOrBelowWhenThereIsNoRoomAndStaysOnTheScreen) {
    ui::Control* low = anchorAt(290, 600);
    open(low);
    ASSERT_TRUE(tooltip()->isVisible());
    EXPECT_EQ(tooltip()->getRootFrame()->layer(), ui::Layer::Top);
    EXPECT_EQ(box().right - box().left, 280);
    // The control's middle is 290 + 30 = 320, and half the tooltip's width of 280 is 140, so its
    // left edge is at 180.
    EXPECT_FLOAT_EQ(box().left, 290 + 30 - 140) << "centred over the control";
    EXPECT_FLOAT_EQ(box().bottom, 600 - 20) << "20 points above it";
    EXPECT_GE(box().bottom - box().top, 80);
    EXPECT_TRUE(showsTexts(tooltip()->getRootFrame(), {"Double Strike", "a skill that hits twice"}));
    EXPECT_TRUE(showsImages(tooltip()->getRootFrame(), {"tongYong_tipsbg"}));
    snapshotIfRequested("CommonTipsFrame");
    tooltip()->hideWnd();

    ui::Control* high = anchorAt(290, 100);
    // Above this control only 100 - 20 = 80 points are left.
    open(high);
    EXPECT_FLOAT_EQ(box().top, 100 + 60 + 20) << "no room above: below the control";
    tooltip()->hideWnd();

    // Centring would put the left edge at 30 - 140 = -110, so it is held at 0. For the control at
    // 600 with width 40 it would be 480, and the edge is held at 640 - 280 = 360.
    open(anchorAt(0, 600));
    EXPECT_FLOAT_EQ(box().left, 0);
    tooltip()->hideWnd();
    open(anchorAt(600, 600, 40));
    EXPECT_FLOAT_EQ(box().left, 360);
    tooltip()->hideWnd();
    // This control ends at the lower screen edge; a tooltip below it would start at 980, off the
    // screen.
    open(anchorAt(290, 930, 60, 30));
    EXPECT_LE(box().bottom, 960);
}

TEST_F(CommonTipsFrameTest, AnyReleaseClosesTheTooltipAndItIsRebuiltAtTheNextShow) {
    ui::Control* anchor = anchorAt(290, 600);
    open(anchor);
    ASSERT_TRUE(tooltip()->isVisible());
    // A tap on the very control that opened the tooltip closes it too.
    ui::testing::tap(anchor);
    EXPECT_FALSE(tooltip()->isVisible());
    EXPECT_FALSE(tooltip()->isLoaded()) << "released at its hide";
    // No event registration may outlive the unloaded window.
    EXPECT_TRUE(registrationsOf(tooltip()).empty());

    open(anchor);
    EXPECT_TRUE(tooltip()->isLoaded());
    auto elsewhere = ui::testing::tap(anchorAt(10, 10));
    // The tap has to reach the other control: unlike the modal box, the tooltip closes without
    // swallowing it.
    ASSERT_TRUE(elsewhere.ok) << elsewhere.reason;
    EXPECT_FALSE(tooltip()->isVisible()) << "a release anywhere";
}

}  // namespace
}  // namespace rpg::test
