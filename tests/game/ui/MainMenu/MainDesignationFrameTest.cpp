/*
 * Opens the designation window from the card, taps its tabs and arrows by control path, and checks
 * which panel shows, where the tab strip stands and how the arrows are drawn. A test opens the
 * window and lets it settle before it touches a control. The panels sit in wnd_list under their
 * class names and are made when their tab is first chosen, so the tests read that map's size and
 * pointers as well as visibility.
 */
#include <gtest/gtest.h>

#include "game/ui/MainMenu/HeroProfileFixture.h"
#include "game/ui/MainMenu/MainDesignationFrame.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

const std::string kTitles = "MainDesignationFrame/";

class MainDesignationFrameTest : public HeroProfileTest {
protected:
    MainDesignationFrame* titles() { return window<MainDesignationFrame>("MainDesignationFrame"); }
    ui::ScrollArea* strip() { return dynamic_cast<ui::ScrollArea*>(control(kTitles + "Scroll")); }
    bool panelShown(const char* cls) { return visible(kTitles + cls); }
};

TEST_F(MainDesignationFrameTest, AReopenStartsOnTheFirstTabAndARetapRebuildsNothing) {
    card()->openDesignationFrame();
    settle();
    ASSERT_TRUE(titles()->isVisible());
    EXPECT_TRUE(panelShown("CommonDesignationWnd"));
    EXPECT_EQ(titles()->wnd_list.size(), 1u) << "only the first tab is made";
    snapshotIfRequested("MainDesignationFrame");
    press(kTitles + "Scroll/tab0/menu3");
    EXPECT_EQ(titles()->curSecondWindow, 3);
    EXPECT_TRUE(panelShown("SuperUnusualDesignationWnd"));
    EXPECT_FALSE(panelShown("CommonDesignationWnd"));
    // Kept as a plain pointer to compare with the map's entry after the second tap, and read again
    // after the close and reopen. It stays valid only while hiding the window keeps its panels.
    DesignationTab* third = titles()->wnd_list.at("SuperUnusualDesignationWnd").get();
    press(kTitles + "Scroll/tab0/menu3");
    EXPECT_EQ(titles()->wnd_list.at("SuperUnusualDesignationWnd").get(), third) << "a re-tap rebuilds nothing";
    EXPECT_TRUE(panelShown("SuperUnusualDesignationWnd"));
    // The two entries are the first tab's panel, now hidden but kept, and the one just opened.
    EXPECT_EQ(titles()->wnd_list.size(), 2u);

    tap(kTitles + "return");
    settle();
    EXPECT_FALSE(titles()->isVisible());
    EXPECT_FALSE(titles()->getRootFrame()->isModal()) << "the modal state ends at hide";
    EXPECT_FALSE(panelShown("SuperUnusualDesignationWnd"));
    card()->openDesignationFrame();
    settle();
    EXPECT_EQ(titles()->curSecondWindow, 1);
    EXPECT_TRUE(box(kTitles + "Scroll/tab0/menu1")->isChecked());
    EXPECT_TRUE(panelShown("CommonDesignationWnd"));
    EXPECT_FALSE(panelShown("SuperUnusualDesignationWnd"));
    EXPECT_EQ(third->placeholderRows().size(), 6u);
}

TEST_F(MainDesignationFrameTest, TheArrowsScrollTheStripWithinItsEnds) {
    card()->openDesignationFrame();
    settle();
    press(kTitles + "up_btn");
    EXPECT_FLOAT_EQ(strip()->scrollPos().x, 0) << "the left arrow stops at 0";
    press(kTitles + "next_btn");
    EXPECT_FLOAT_EQ(strip()->scrollPos().x, MainDesignationFrame::kTabStep);
    // Ten steps are meant to overshoot. The strip shows the range from scrollPos().x to that plus
    // its width, so the sum must not pass kStripW.
    for (int i = 0; i < 10; ++i) press(kTitles + "next_btn");
    EXPECT_LE(strip()->scrollPos().x + strip()->width(), MainDesignationFrame::kStripW) << "the right one stays inside";
    // Four taps reach 0 only while the strip's whole travel is at most four steps; a longer strip
    // needs more taps here.
    press(kTitles + "up_btn");
    press(kTitles + "up_btn");
    press(kTitles + "up_btn");
    press(kTitles + "up_btn");
    EXPECT_FLOAT_EQ(strip()->scrollPos().x, 0);
}

// The left arrow is the right arrow's picture mirrored left to right, standing where its own
// description places it: a scale of -1 would turn it upside down about its centre instead.
TEST_F(MainDesignationFrameTest, TheLeftArrowIsTheRightArrowsPictureMirroredInPlace) {
    card()->openDesignationFrame();
    settle();
    for (const auto& [name, mirrored] : {std::pair{"up_btn", true}, {"next_btn", false}}) {
        ui::Control* arrow = control(kTitles + name);
        ASSERT_NE(arrow, nullptr) << name;
        EXPECT_FLOAT_EQ(arrow->scale(), 1) << name;
        EXPECT_EQ(arrow->image(), "YaoQingJianTou") << name;
        // An arrow that draws nothing would pass the loop below without one check.
        ASSERT_FALSE(arrow->draws().empty()) << name;
        for (const auto& op : arrow->draws()) EXPECT_EQ(op->mirrored, mirrored) << name;
    }
}

}  // namespace
}  // namespace rpg::test
