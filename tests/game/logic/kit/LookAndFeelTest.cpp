/*
 * Builds each known window template on a fresh frame through ui_util::SetLookAndFeelWindow and
 * checks the controls it returns by name. Further tests cover what windows rely on afterwards: the
 * default caption of the return button, the placement of the frame, and taps that reach a button
 * although its caption lies over it. An unknown template or a null frame has to give an empty
 * list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/Hooks.h"
#include "game/logic/kit/KitFixture.h"
#include "game/logic/kit/LookAndFeel.h"
#include "launch/ui/UiUtil.h"

namespace rpg::test {
namespace {

using Names = std::vector<std::string>;

class LookAndFeelTest : public KitTest {};

TEST_F(LookAndFeelTest, EveryTemplateMakesItsNamedControls) {
    // The names stand in the order controlNames() reports them. A template added to or removed
    // from the set must be changed here too, since the size is compared as well.
    const std::map<std::string, Names> expected = {
        {"Wnd/template05", {"bg", "contrl_region", "title_bg", "title", "return", "return_title"}},
        {"Wnd/template06", {"bg", "title_bg", "title", "close_btn", "return", "return_title"}},
        {"Wnd/template10", {"bg", "contrl_region", "bottom_wnd", "title_bg", "title", "return", "return_title"}},
        {"Wnd/template12", {"bg", "abcdefgTips02", "title_bg", "title", "return", "return_title"}},
        {"Wnd/template13", {"bg", "title_bg", "title", "return", "return_title"}},
        {"Wnd/template14", {"bg", "abcdefgTips02", "title_bg", "title", "return", "return_title"}},
        {"Wnd/template15", {"bg", "title_bg", "title", "close_btn"}},
        {"Frame/TransFrame", {}},
        {"Window/template03", {"bg"}},
        {"Frame/LoginFrame", {"bg", "close_btn"}},
    };
    EXPECT_EQ(ui_lookandfeel_set::templateNames().size(), expected.size());
    for (const auto& [name, controls] : expected) {
        // The growing child count of the root gives each frame a name of its own.
        ui::Control* f = ui().createFrame("F" + std::to_string(ui().rootWindow()->children().size()));
        // Reached the way windows reach it.
        ElemList list = ui_util::SetLookAndFeelWindow(name, f, 520, 431);
        // The order of list.names() is not part of the check, so both sides are sorted.
        // controlNames() below is compared unsorted.
        Names got = list.names();
        Names want = controls;
        std::sort(got.begin(), got.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << name;
        EXPECT_EQ(ui_lookandfeel_set::controlNames(name), controls) << name;
        EXPECT_EQ(f->width(), 520);
        EXPECT_EQ(f->height(), 431);
        // A control may sit deeper than a direct child, as long as the decorated frame is
        // somewhere above it.
        for (const std::string& c : controls) EXPECT_TRUE(f->isAncestorOf(list[c])) << name << " " << c;
    }
    EXPECT_FALSE(log().contains(engine::LogLevel::Error, ""));  // every image, font and colour is known
}

// A return button reads the close text until its window names a caption of its own.
TEST_F(LookAndFeelTest, TheReturnButtonReadsTheCloseTextByDefault) {
    const auto plain = hooks::localize;
    hooks::localize = [](const std::string& key) { return key == "RETURN_TITLE" ? std::string("返回") : key; };
    for (const char* name : {"Wnd/template05", "Wnd/template06", "Wnd/template10", "Wnd/template12", "Wnd/template13"}) {
        ElemList list = ui_util::SetLookAndFeelWindow(name, ui().createFrame(std::string("W") + name), 640, 800);
        ASSERT_NE(list["return_title"], nullptr) << name;
        EXPECT_EQ(list["return_title"]->title(), "返回") << name;
    }
    hooks::localize = plain;
}

TEST_F(LookAndFeelTest, TheWindowIsCentredUnlessPlaced) {
    ui::Control* centred = ui().createFrame("Centred");
    ui_util::SetLookAndFeelWindow("Wnd/template15", centred, 520, 460);
    EXPECT_EQ(centred->align(), ui::Align::Center);
    // The free space is halved on both axes of the 640 x 960 screen: (640 - 520) / 2 = 60 and (960
    // - 460) / 2 = 250.
    EXPECT_FLOAT_EQ(centred->x(), 60);
    EXPECT_FLOAT_EQ(centred->y(), 250);
    ui::Control* placed = ui().createFrame("Placed");
    // Giving a position turns the centring off, even when that position is 0, 0.
    ui_util::SetLookAndFeelWindow("Wnd/template13", placed, 640, 960, 0, 0);
    EXPECT_EQ(placed->align(), ui::Align::None);
    EXPECT_FLOAT_EQ(placed->y(), 0);
}

TEST_F(LookAndFeelTest, ButtonsTakeTapsThroughTheirCaptions) {
    struct Owner : Object {
        int taps = 0;
        void onTap(const Value&) { ++taps; }
    } owner;
    ui::Control* f = ui().createFrame("TaskFrame");
    ElemList list = ui_util::SetLookAndFeelWindow("Wnd/template12", f, 640, 800);
    list["return_title"]->setTitle("BUTTON_CLOSE");
    // The handler is on the button, not on the caption that covers it, so the count rises only if
    // the tap passes through the caption.
    ui_util::SubscribeEvent(list["return"], ui::UiEvent::MouseUp, &Owner::onTap, &owner);
    ASSERT_TRUE(ui::testing::tapPath("TaskFrame/return"));
    EXPECT_EQ(owner.taps, 1);
    // The title lies on its plate and lets a tap reach the window's background.
    EXPECT_TRUE(list["title"]->touchPassThrough());
    ElemList popup = ui_util::SetLookAndFeelWindow("Wnd/template15", ui().createFrame("Popup"), 520, 460);
    // tapProblem() returns the reason a tap would not arrive; an empty text means it does.
    EXPECT_EQ(ui::testing::tapProblem(popup["close_btn"]), "");
}

TEST_F(LookAndFeelTest, AnUnknownTemplateIsAnErrorLineAndNoControls) {
    ui::Control* f = ui().createFrame("Odd");
    EXPECT_EQ(ui_util::SetLookAndFeelWindow("Wnd/template99", f, 100, 100).size(), 0u);
    EXPECT_TRUE(logged("ui_lookandfeel_set.decorate unknown template Wnd/template99"));
    EXPECT_TRUE(f->children().empty());
    // The template is a known one here, so the empty list comes from the missing frame alone.
    EXPECT_EQ(ui_lookandfeel_set::decorate("Wnd/template13", nullptr, 10, 10).size(), 0u);
}

}  // namespace
}  // namespace rpg::test
