/*
 * Checks how touches and keys travel from the UI system to controls: which control is hit, which
 * events fire and in what order, and when a touch is turned away. The tests build small frames,
 * record chosen events into seen and send input either directly through ui() or through the
 * ui::testing helpers. The direct calls touch a point whatever lies there, while the helpers aim
 * at a control and report whether, or why not, it could be reached. Since seen keeps growing, it
 * is cleared between the steps of a test.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiFixture.h"

namespace rpg::test {
namespace {

using ui::ControlType;
using ui::Layer;
using ui::UiEvent;

class InputTest : public UiTest {};

// Two frames over the same spot; which one a tap at (50, 50) reaches.
struct HitCase {
    const char* what;
    std::function<void(ui::Control* lower, ui::Control* upper)> setup;
    // The names come from the controls made for the case, so a control created in setup can be the
    // answer too.
    const char* expected;  // name of the control hit, or "" for none
};

TEST_F(InputTest, HitTestingFollowsLayersOrderVisibilityClippingAndPassThrough) {
    const HitCase cases[] = {
        {"the later frame lies above", [](ui::Control*, ui::Control*) {}, "upper"},
        {"a higher layer wins over order", [](ui::Control* l, ui::Control*) { l->setLayer(Layer::Effect); }, "lower"},
        {"modal lies above top", [](ui::Control* l, ui::Control* u) { l->setLayer(Layer::Modal), u->setLayer(Layer::Top); }, "lower"},
        {"bottom lies below normal", [](ui::Control*, ui::Control* u) { u->setLayer(Layer::Bottom); }, "lower"},
        {"moved to the front", [](ui::Control* l, ui::Control*) { l->moveToFront(); }, "lower"},
        {"hidden is never hit", [](ui::Control*, ui::Control* u) { u->setVisible(false); }, "lower"},
        {"pass-through lets the touch below", [](ui::Control*, ui::Control* u) { u->setTouchPassThrough(true); }, "lower"},
        {"a child lies above its parent", [](ui::Control*, ui::Control* u) {
             ui::Control* c = u->system().createControl(ControlType::Button, "kid");
             c->setSize(100, 100);
             u->addChild(c);
         }, "kid"},
        {"nothing is hit outside a clipping parent", [](ui::Control* l, ui::Control* u) {
             // Both standing frames are taken out of the way, so that only the clipper and its
             // child could answer at (50, 50).
             u->setTouchPassThrough(true);
             l->setVisible(false);
             ui::Control* clipper = u->system().createFrame("clipper");
             clipper->setSize(10, 10);
             // The child covers 100 x 100 but is cut to the clipper's 10 x 10, which leaves (50,
             // 50) outside.
             clipper->setClip(true);
             clipper->setTouchPassThrough(true);
             ui::Control* c = u->system().createControl(ControlType::Button, "outside");
             c->setSize(100, 100);
             clipper->addChild(c);
         }, ""},
        {"a child outside a plain parent is hit", [](ui::Control* l, ui::Control* u) {
             u->setTouchPassThrough(true);
             l->setVisible(false);
             ui::Control* small = u->system().createFrame("small");
             // Same sizes as in the clipping case but without setClip: a parent's bounds alone do
             // not limit where its children can be hit.
             small->setSize(10, 10);
             ui::Control* c = u->system().createControl(ControlType::Button, "wide");
             c->setSize(100, 100);
             small->addChild(c);
         }, "wide"},
    };
    // Each case starts from a fresh pair under an empty root; the loop at the end releases
    // whatever the setup added as well.
    for (const auto& k : cases) {
        ui::Control* lower = frame("lower", 0, 0, 100, 100);
        ui::Control* upper = frame("upper", 0, 0, 100, 100);
        k.setup(lower, upper);
        ui::Control* hit = ui().hitTest(50, 50);
        // A null hit is turned into "" to match the cases that expect no control.
        EXPECT_EQ(hit ? hit->name() : "", k.expected) << k.what;
        while (!root()->children().empty()) root()->children().back()->release();
    }
}

// The root hears each down and each up before the control under the finger does. A click comes
// last, after the control's own mouse_up.
TEST_F(InputTest, ATapFiresDownUpAndClickAfterTheRootEvents) {
    ui::Control* f = frame("F", 0, 0, 200, 200);
    ui::Control* b = child(f, ControlType::Button, "b", 10, 10, 50, 50);
    record(b, {UiEvent::MouseDown, UiEvent::MouseUp, UiEvent::Click, UiEvent::ReleaseOutside});
    record(root(), {UiEvent::RootMouseDown, UiEvent::RootMouseUp});
    ui().tap(20, 20);
    EXPECT_EQ(seen, (std::vector<std::string>{"rootWindow:root_mouse_down", "b:mouse_down", "rootWindow:root_mouse_up",
                                              "b:mouse_up", "b:click"}));
    seen.clear();
    ui().touchDown(20, 20);
    EXPECT_TRUE(b->isPressed());
    // The button spans 10 to 60 both ways, so the finger leaves it here. The button then gets
    // release_outside in place of mouse_up and click, while the root still hears its up event.
    ui().touchMove(150, 150);
    ui().touchUp(150, 150);
    EXPECT_FALSE(b->isPressed());
    EXPECT_EQ(seen, (std::vector<std::string>{"rootWindow:root_mouse_down", "b:mouse_down", "rootWindow:root_mouse_up",
                                              "b:release_outside"}));
}

TEST_F(InputTest, EventRecordsCarryTheControlAndThePosition) {
    ui::Control* b = frame("B", 10, 10, 50, 50);
    Value got;
    b->subscribeEvent(UiEvent::MouseUp, [&](const Value& a) { got = a; });
    ui().tap(30, 40);
    EXPECT_EQ(ui::controlOf(got["window"]), b);
    // The position is the touch point as given to tap, not relative to the control: the frame
    // starts at x 10, yet x stays 30 and not 20.
    EXPECT_EQ(got["x"].toNumber(), 30);
    EXPECT_EQ(got["y"].toNumber(), 40);
    EXPECT_EQ(got["name"].text(), "B");
}

// Nine frames of 50 make 450 and nothing has fired yet; the tenth reaches 500 and brings the long
// down.
TEST_F(InputTest, ALongDownFiresAfterTheThresholdAndReplacesTheTap) {
    ui::Control* b = frame("B", 0, 0, 100, 100);
    record(b, {UiEvent::LongDown, UiEvent::MouseUp, UiEvent::Click});
    ui().touchDown(50, 50);
    frames(9, 50);
    EXPECT_TRUE(seen.empty());
    frames(1, 50);
    EXPECT_EQ(seen, (std::vector<std::string>{"B:long_down"}));
    // Holding on does not repeat the event, and the release after it gives neither mouse_up nor
    // click.
    frames(10, 50);
    ui().touchUp(50, 50);
    EXPECT_EQ(seen, (std::vector<std::string>{"B:long_down"}));

    seen.clear();
    ui().touchDown(50, 50);
    // The finger moves 20 points but is still over the 100 wide button, so the release counts as
    // an ordinary tap.
    ui().touchMove(70, 50);  // beyond the slop: no long down
    frames(20, 50);
    ui().touchUp(70, 50);
    EXPECT_EQ(seen, (std::vector<std::string>{"B:mouse_up", "B:click"}));
}

// The message flags decide who hears a touch. The viewer lies on top in both taps; with MSG_NONE
// the frame hears the release, and once the viewer takes MSG_MOUSE_UP the frame hears nothing.
TEST_F(InputTest, MessagesAControlDoesNotTakeGoToItsParent) {
    ui::Control* f = frame("F", 0, 0, 100, 100);
    ui::Control* viewer = child(f, ControlType::ActorViewer, "v", 0, 0, 100, 100);
    viewer->setMessageFlag(ui::MSG_NONE);
    record(f, {UiEvent::MouseUp});
    record(viewer, {UiEvent::MouseUp});
    ui().tap(50, 50);
    EXPECT_EQ(seen, (std::vector<std::string>{"F:mouse_up"}));
    seen.clear();
    viewer->setMessageFlag(ui::MSG_MOUSE_UP);
    ui().tap(50, 50);
    EXPECT_EQ(seen, (std::vector<std::string>{"v:mouse_up"}));
}

// Disabling does not work like pass-through: the control is still hit and keeps the touch from
// what lies below, but fires no event itself. The test helper therefore names it as the cover.
TEST_F(InputTest, ADisabledControlSwallowsTheTouch) {
    ui::Control* below = frame("below", 0, 0, 100, 100);
    ui::Control* cover = frame("cover", 0, 0, 100, 100);
    record(below, {UiEvent::MouseUp});
    record(cover, {UiEvent::MouseUp});
    cover->setEnabled(false);
    ui().tap(50, 50);
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(ui::testing::tap(cover));
    EXPECT_NE(ui::testing::tapProblem(below).find("covered by cover"), std::string::npos);
}

TEST_F(InputTest, AModalFrameTurnsTouchesOutsideItIntoItsModalScreenEvent) {
    ui::Control* under = frame("under", 0, 0, 640, 960);
    ui::Control* dialog = frame("dialog", 100, 100, 200, 200);
    ui::Control* ok = child(dialog, ControlType::Button, "ok", 0, 0, 50, 50);
    dialog->setModal(true);
    record(under, {UiEvent::MouseDown, UiEvent::MouseUp});
    record(ok, {UiEvent::MouseUp});
    record(dialog, {UiEvent::ModalScreen});
    record(root(), {UiEvent::RootMouseUp});
    // This point is inside under but outside the dialog, which spans 100 to 300. The root event
    // still fires, and under hears neither the down nor the up.
    ui().tap(500, 800);
    EXPECT_EQ(seen, (std::vector<std::string>{"rootWindow:root_mouse_up", "dialog:modal_screen"}));
    seen.clear();
    EXPECT_TRUE(ui::testing::tap(ok));
    EXPECT_EQ(seen, (std::vector<std::string>{"rootWindow:root_mouse_up", "ok:mouse_up"}));
    EXPECT_FALSE(ui::testing::tap(under));

    // Something drawn above the modal frame stays reachable; hiding the dialog frees the rest.
    ui::Control* tip = frame("tip", 400, 400, 100, 100);
    // The higher layer puts tip above the modal frame, which turns away only what lies below it.
    tip->setLayer(Layer::Effect);
    EXPECT_TRUE(ui::testing::tap(tip));
    dialog->setVisible(false);
    EXPECT_TRUE(ui::testing::tap(under));
}

// The second argument of setModal is the group. With tips in front, mask is the lower modal frame,
// and it can be tapped only because both carry group 10; other has no group and stays blocked.
TEST_F(InputTest, ModalFramesOfOneGroupLetEachOtherThrough) {
    ui::Control* mask = frame("mask", 0, 0, 100, 100);
    ui::Control* tips = frame("tips", 200, 200, 100, 100);
    ui::Control* other = frame("other", 400, 400, 100, 100);
    mask->setModal(true, 10);
    tips->setModal(true, 10);
    tips->moveToFront();
    EXPECT_TRUE(ui::testing::tap(mask));
    EXPECT_TRUE(ui::testing::tap(tips));
    EXPECT_FALSE(ui::testing::tap(other));
    // Group 0 is no group: a lower modal frame of group 0 is turned away.
    mask->setModal(true, 0);
    tips->setModal(true, 0);
    tips->moveToFront();
    EXPECT_FALSE(ui::testing::tap(mask));
    EXPECT_TRUE(ui::testing::tap(tips));
}

TEST_F(InputTest, TheInputSwitchIgnoresEveryTouch) {
    ui::Control* b = frame("B", 0, 0, 100, 100);
    record(b, {UiEvent::MouseDown, UiEvent::MouseUp});
    record(root(), {UiEvent::RootMouseDown, UiEvent::RootKeyDown});
    ui().setInputEnabled(false);
    ui().tap(50, 50);
    // Keys obey the same switch as touches, so the root hears no key event until input is on
    // again.
    ui().keyDown(4);
    EXPECT_TRUE(seen.empty());
    ui().setInputEnabled(true);
    ui().keyDown(4);
    EXPECT_EQ(seen, (std::vector<std::string>{"rootWindow:root_key_down"}));
    seen.clear();
    ui().setInputEnabled(false);
    EXPECT_FALSE(ui::testing::tap(b));
    ui().setInputEnabled(true);
    // A press under way when input goes off ends without a release.
    ui().touchDown(50, 50);
    // Switching off drops the press for good: with input back on, the release finds no press to
    // end, so B hears no mouse_up and is no longer pressed.
    ui().setInputEnabled(false);
    ui().setInputEnabled(true);
    ui().touchUp(50, 50);
    EXPECT_EQ(seen, (std::vector<std::string>{"rootWindow:root_mouse_down", "B:mouse_down"}));
    EXPECT_FALSE(b->isPressed());
}

TEST_F(InputTest, TestTapsRefuseHiddenAndMissingControls) {
    ui::Control* f = frame("F", 0, 0, 100, 100);
    ui::Control* b = child(f, ControlType::Button, "b", 0, 0, 10, 10);
    f->setVisible(false);
    // The button itself is still visible; a hidden parent is enough to make it count as not shown.
    EXPECT_NE(ui::testing::tapPath("F/b").reason.find("not shown"), std::string::npos);
    f->setVisible(true);
    EXPECT_TRUE(ui::testing::tapPath("F/b"));
    EXPECT_FALSE(ui::testing::tapPath("F/nothing"));
    // A control without any area is refused even though it is visible.
    b->setSize(0, 0);
    EXPECT_FALSE(ui::testing::tap(b));
}

TEST_F(InputTest, AFingerWaitsForAControlSlidingInUntilItsMiddleIsOnTheScreen) {
    ui::Control* f = frame("F", -600, 0, 100, 100);
    ui::Control* b = child(f, ControlType::Button, "b", 0, 0, 100, 100);
    EXPECT_EQ(ui::testing::tapProblem(b), "b is off the screen") << "a finger cannot reach it yet";
    // The button is 100 wide, so at x -40 its middle is at x 10, on the screen, although its left
    // part is still cut off. At -600 the middle was at -550.
    f->setPos(-40, 0);
    EXPECT_EQ(ui::testing::tapProblem(b), "") << "its middle is on the screen";
    f->setPos(600, 900);
    EXPECT_EQ(ui::testing::tapProblem(b), "b is off the screen");
    // What a tap would meet on the screen is told as a tap tells it, and a control not shown first.
    f->setPos(0, 0);
    ui::Control* cover = frame("cover", 0, 0, 100, 100);
    EXPECT_NE(ui::testing::tapProblem(b).find("covered by cover"), std::string::npos);
    cover->setVisible(false);
    // The button is now both hidden and off the screen, and the answer shows that being hidden is
    // reported first.
    b->setVisible(false);
    f->setPos(-600, 0);
    EXPECT_EQ(ui::testing::tapProblem(b), "b is not shown");
}

// tap insists that the control itself gets the touch, while tapThrough sends the touch anyway and
// gives the path of whichever control took it.
TEST_F(InputTest, ATapThroughAControlReachesWhatLiesUnderItAndNamesIt) {
    ui::Control* below = frame("below", 0, 0, 100, 100);
    ui::Control* cover = frame("cover", 0, 0, 100, 100);
    record(below, {UiEvent::MouseUp});
    record(cover, {UiEvent::MouseUp});
    cover->setTouchPassThrough(true);
    // The refused tap sends no touch at all: seen later holds one mouse_up, the one from
    // tapThrough.
    EXPECT_FALSE(ui::testing::tap(cover));
    ui::testing::TapThroughResult through = ui::testing::tapThrough(cover);
    EXPECT_TRUE(through);
    EXPECT_EQ(through.reached, below->path());
    EXPECT_EQ(seen, (std::vector<std::string>{"below:mouse_up"}));
    // A covered control: the touch goes to its cover.
    seen.clear();
    cover->setTouchPassThrough(false);
    EXPECT_EQ(ui::testing::tapThrough(below).reached, cover->path());
    EXPECT_EQ(seen, (std::vector<std::string>{"cover:mouse_up"}));
    // Nothing under it, or not shown: refused, and no touch.
    seen.clear();
    below->setVisible(false);
    EXPECT_EQ(ui::testing::tapThrough(below).reason, "below is not shown");
    cover->setTouchPassThrough(true);
    // With below hidden and cover letting touches pass, no control is left to take this one. The
    // result is still true, and reached is empty.
    EXPECT_TRUE(ui::testing::tapThrough(cover));
    EXPECT_EQ(ui::testing::tapThrough(cover).reached, "");
    EXPECT_TRUE(seen.empty());
    ui().setInputEnabled(false);
    EXPECT_FALSE(ui::testing::tapThrough(cover));
}

}  // namespace
}  // namespace rpg::test
