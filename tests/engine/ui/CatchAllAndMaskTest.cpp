/*
 * Checks who receives a press when frames overlap, and what a modal mask does to the picture. The
 * first two tests lay frames over each other, switch the catch-all, modal and mask settings, and
 * compare the events recorded by a tap or the control that is hit. The last one renders a white
 * screen and reads single pixels around and inside a masked modal frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Renderer.h"
#include "engine/ui/UiFixture.h"

namespace rpg::test {
namespace {

using ui::ControlType;
using ui::UiEvent;

// Joins the events with spaces, so a case fails on an extra or missing event as well as on a wrong
// one.
std::string joined(const std::vector<std::string>& v) {
    std::string out;
    for (const auto& s : v) out += (out.empty() ? "" : " ") + s;
    return out;
}

class CatchAllAndMaskTest : public UiTest {};

// The catch-all flag decides whether a frame and everything under it take the presses on them.
TEST_F(CatchAllAndMaskTest, CatchAllOffLetsPressesThroughTheWholeSubtree) {
    struct Case {
        const char* what;
        bool catchAll, modal, mask;
        float x, y;
        const char* events;
    };
    // "below" lies under "over", whose child "skin" covers all of it.
    const Case cases[] = {
        {"on: the skin over the frame takes it", true, false, false, 150, 150, "skin:click"},
        {"off: the control beneath takes it", false, false, false, 150, 150, "below:click"},
        {"off inside a masked modal hole: beneath", false, true, true, 150, 150, "below:click"},
        {"on inside a masked modal hole: the frame's own", true, true, true, 150, 150, "skin:click"},
        {"off on an unmasked modal frame: turned away", false, true, false, 150, 150, "over:modal_screen"},
        {"off, outside the masked hole: turned away", false, true, true, 400, 400, "over:modal_screen"},
    };
    for (const auto& k : cases) {
        ui::Control* below = frame("below", 100, 100, 100, 100);
        // Lies under the point (400, 400), so the presses outside the hole have something they
        // would reach if the modal frame let them by.
        ui::Control* far = frame("far", 350, 350, 100, 100);
        ui::Control* over = frame("over", 90, 90, 120, 120);
        ui::Control* skin = child(over, ControlType::Label, "skin", 0, 0, 120, 120);
        over->setModal(k.modal, 10);
        over->setModalMask(k.mask);
        over->setCatchAllTouches(k.catchAll);
        for (ui::Control* c : {below, far, over, skin}) record(c, {UiEvent::Click, UiEvent::ModalScreen});
        ui().tap(k.x, k.y);
        EXPECT_EQ(joined(seen), k.events) << k.what;
        seen.clear();
        // The skin goes with its parent. Clearing the frames lets the next case build the same
        // names on an empty screen.
        for (ui::Control* c : {below, far, over}) c->release();
    }
}

TEST_F(CatchAllAndMaskTest, TheFlagIsOnByDefaultAndTheTestTapFollowsIt) {
    ui::Control* below = frame("below", 0, 0, 100, 100);
    ui::Control* over = frame("over", 0, 0, 100, 100);
    EXPECT_TRUE(over->catchAllTouches());
    EXPECT_NE(ui::testing::tapProblem(below), "");
    // Both frames cover the same square, so nothing but the flag decides which one is hit.
    over->setCatchAllTouches(false);
    EXPECT_EQ(ui::testing::tapProblem(below), "");
    EXPECT_EQ(ui().hitTest(50, 50), below);
}

// A masked modal frame dims the screen around itself; what lies inside its hole stays as drawn.
TEST_F(CatchAllAndMaskTest, TheRendererDimsTheScreenOutsideAMaskedModalFrame) {
    ui::Control* back = frame("back", 0, 0, 640, 960);
    ui::DrawOp fill;
    fill.kind = ui::DrawKind::FillRect;
    fill.color = ui::Color{255, 255, 255, 255};
    back->addDraw(fill);
    ui::Control* hole = frame("hole", 100, 200, 100, 50);
    render::Renderer r;
    // Renders afresh at each call, so every reading shows the state the frame has at that moment.
    auto pixel = [&](int x, int y) { return r.render().at(x, y); };
    EXPECT_EQ(pixel(10, 10).r, 255) << "no mask before the frame is modal";
    hole->setModal(true, 10);
    EXPECT_EQ(pixel(10, 10).r, 255) << "a modal frame without a mask dims nothing";
    hole->setModalMask(true);
    // Black laid over white with this alpha leaves 255 minus the alpha; an alpha of 100, say,
    // would give 155. The check allows 2 for rounding.
    const int dimmed = 255 - 255 * render::Renderer::kModalMaskAlpha / 255;
    // The hole covers x 100 to 199 and y 200 to 249. Four of these points lie one pixel outside,
    // one on each side. The first pair is spelled out so that the list's type can be deduced.
    for (auto [x, y] : {std::pair{10, 10}, {150, 199}, {150, 250}, {99, 220}, {200, 220}, {639, 959}})
        EXPECT_NEAR(pixel(x, y).r, dimmed, 2) << x << "," << y;
    // The first and last pixel of the hole, and its middle, keep their full white.
    for (auto [x, y] : {std::pair{100, 200}, {199, 249}, {150, 225}}) EXPECT_EQ(pixel(x, y).r, 255) << x << "," << y;
    hole->setVisible(false);
    EXPECT_EQ(pixel(10, 10).r, 255) << "a hidden frame's mask is gone";
}

}  // namespace
}  // namespace rpg::test
