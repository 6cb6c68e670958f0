/*
 * Drives FrameSlides, which moves a window's frame in from one side and out to another by changing
 * its alignment offset. Steps or direct calls start a slide, frames() lets time pass, and the
 * tests then read the frame's offset, visibility and modality and the Recorder's count of end
 * calls. A pair of slides has to be made before show or out has an effect, and release drops it.
 * The last test takes away the owner, then the frame, while slides still refer to them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/logic/kit/Actions.h"
#include "game/logic/kit/KitFixture.h"

namespace rpg::test {
namespace {

using ui::Align;

// A window's life told in steps: what the window calls on its slides, and frames of so many ms.
enum class SlideStep { Show, Out, Hide, Release, Make, Frame50 };

struct FrameSlidesCase {
    const char* story;
    std::vector<SlideStep> steps;
    // Where the frame ends: its horizontal offset, visible, modal, sliding; how often the end ran.
    float x;
    bool visible;
    bool modal;
    bool sliding;
    int ended;
};

class FrameSlidesTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        // The frame starts hidden, so a visible frame in a result was made so by show().
        w = frame("SlideWnd", 0, 0, 640, 960);
        w->setVisible(false);
    }
    // An empty way means the default slide: 200 ms, in from -640, out to 640, modal.
    void make(SlideWay way = {}) { slides.make(w, &rec, &Recorder::onPlain, way); }
    void play(const std::vector<SlideStep>& steps) {
        for (SlideStep s : steps) switch (s) {
                case SlideStep::Show: slides.show(); break;
                case SlideStep::Out: slides.out(); break;
                case SlideStep::Hide: slides.hide(); break;
                case SlideStep::Release: slides.release(); break;
                case SlideStep::Make: make(); break;
                case SlideStep::Frame50: frames(1, 50); break;
            }
    }
    ui::Control* w = nullptr;
    Recorder rec;
    FrameSlides slides;
};

TEST_F(FrameSlidesTest, AWindowsLifeFromShowToUnload) {
    using S = SlideStep;
    // Four frames of 50 ms are exactly one default slide, so the same list completes a slide in
    // either direction.
    const std::vector<S> in4 = {S::Frame50, S::Frame50, S::Frame50, S::Frame50};
    auto join = [](std::initializer_list<std::vector<S>> parts) {
        std::vector<S> all;
        for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    // Offsets between the ends follow an easing of 1 - (1 - t)^2. After 50 of 200 ms t is 0.25 and
    // 0.4375 of the way is done: a slide-in stands at -640 * 0.5625 = -360, a slide-out at 640 *
    // 0.4375 = 280. The cases that stop at these values show a slide dropped after its first
    // frame.
    const FrameSlidesCase cases[] = {
        {"show: in from the left, modal", {S::Make, S::Show}, -640, true, true, true, 0},
        {"show, half way (inertial: three quarters)", {S::Make, S::Show, S::Frame50, S::Frame50}, -160, true, true, true, 0},
        {"show, the slide ends at the rest place", join({{S::Make, S::Show}, in4}), 0, true, true, false, 0},
        {"return: out to the right, then the end handler",
         join({{S::Make, S::Show}, in4, {S::Out}, in4}), 640, true, true, false, 1},
        {"return during the slide-in: out from the rest place",
         {S::Make, S::Show, S::Frame50, S::Out}, 0, true, true, true, 0},
        {"a second return tap lets the first slide end",
         join({{S::Make, S::Show}, in4, {S::Out, S::Frame50, S::Frame50, S::Out, S::Frame50, S::Frame50}}), 640, true,
         true, false, 1},
        {"hide mid-slide-in: halted, back at rest, modeless, hidden",
         {S::Make, S::Show, S::Frame50, S::Hide, S::Frame50, S::Frame50, S::Frame50}, 0, false, false, false, 0},
        {"hide mid-slide-out: no end handler", join({{S::Make, S::Show}, in4, {S::Out, S::Frame50, S::Hide}, in4}), 0,
         false, false, false, 0},
        {"unload mid-slide: nothing moves or ends after it",
         join({{S::Make, S::Show}, in4, {S::Out, S::Frame50, S::Release}, in4}), 280, true, true, false, 0},
        {"show again after a return starts from the left",
         join({{S::Make, S::Show}, in4, {S::Out}, in4, {S::Hide, S::Show}}), -640, true, true, true, 1},
        {"unload and load again: a fresh pair",
         join({{S::Make, S::Show, S::Frame50, S::Release, S::Make, S::Show}, in4}), 0, true, true, false, 0},
        {"made again mid-slide: the old pair is dropped where it stands",
         join({{S::Make, S::Show, S::Frame50, S::Make}, in4}), -360, true, true, false, 0},
        {"nothing made: show, return and hide do nothing to the frame", {S::Show, S::Out, S::Hide}, 0, false, false,
         false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        // The cases share one frame and one FrameSlides. Releasing does not move the frame back,
        // so the offset, visibility and modality left by the last case are reset by hand.
        slides.release();
        w->setVisible(false);
        w->setModal(false);
        w->setAlign(Align::Center, 0, 0);
        rec.plain = 0;
        play(c.steps);
        EXPECT_FLOAT_EQ(w->alignOffset().x, c.x);
        EXPECT_FLOAT_EQ(w->alignOffset().y, 0);
        EXPECT_EQ(w->isVisible(), c.visible);
        EXPECT_EQ(w->isModal(), c.modal);
        EXPECT_EQ(slides.sliding(), c.sliding);
        EXPECT_EQ(rec.plain, c.ended);
    }
    slides.release();
    // Released slides leave no controller behind in the widget system.
    EXPECT_EQ(ui().controllers().size(), 0u);
}

TEST_F(FrameSlidesTest, TheWayGivesTimeSidesAlignmentHeldYModalAndRecentre) {
    // From the right and back there, 100 ms, top-left aligned at y 120, modeless, left where it stops.
    w->setAlign(Align::LeftTop, 0, 55);
    // Fields not named here keep their defaults. The y of 120 in the way has to win over the 55
    // the frame was aligned with.
    make({.ms = 100, .inFromX = 300, .outToX = 300, .align = Align::LeftTop, .y = 120.0f, .modal = false,
          .recentre = false});
    EXPECT_TRUE(slides.made());
    slides.show();
    EXPECT_EQ(w->align(), Align::LeftTop);
    EXPECT_FLOAT_EQ(w->alignOffset().x, 300);
    EXPECT_FLOAT_EQ(w->alignOffset().y, 120);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    // Two frames of 50 ms use up the 100 ms of this way.
    frames(2, 50);
    EXPECT_FALSE(slides.slidingIn());
    EXPECT_FLOAT_EQ(w->alignOffset().x, 0);
    EXPECT_TRUE(slides.out());
    EXPECT_TRUE(slides.slidingOut());
    frames(1, 50);
    slides.hide();
    // Half of the 100 ms gives three quarters of the way, 300 * 0.75 = 225. With recentre off,
    // hide() halts the slide there.
    EXPECT_FLOAT_EQ(w->alignOffset().x, 225);  // not put back
    EXPECT_FALSE(w->isVisible());

    // No held y: the vertical offset stays where the frame has it; a modal way takes a modal off at hide.
    w->setAlign(Align::Center, 0, 33);
    w->setModal(true);
    make({.y = std::nullopt});
    slides.show();
    EXPECT_FLOAT_EQ(w->alignOffset().y, 33);
    frames(4, 50);
    EXPECT_FLOAT_EQ(w->alignOffset().y, 33);
    slides.hide();
    EXPECT_FLOAT_EQ(w->alignOffset().x, 0);
    // The 33 was kept through the slide, but hide() recentres by default and sets both offsets to
    // 0.
    EXPECT_FLOAT_EQ(w->alignOffset().y, 0);
    EXPECT_FALSE(w->isModal());
    slides.release();
    EXPECT_FALSE(slides.made());
    EXPECT_FALSE(slides.out()) << "nothing to slide: the caller closes the window itself";
}

TEST_F(FrameSlidesTest, AnOwnerGoneOrAFrameGoneEndsNothingAndCrashesNothing) {
    // The owner sits on the heap so that it can be destroyed after out() has started, while the
    // end handler is still due.
    auto owner = std::make_unique<Recorder>();
    slides.make(w, owner.get(), &Recorder::onPlain);
    slides.show();
    frames(4, 50);
    slides.out();
    owner.reset();
    frames(4, 50);  // the end handler is not called on the gone owner
    EXPECT_FALSE(slides.sliding());

    make();
    slides.show();
    // The slide-in is running when its frame is released. The fixture's pointer is cleared as
    // well, so that nothing here touches the frame again.
    ui().releaseFrame(w);
    w = nullptr;
    EXPECT_FALSE(slides.sliding());
    frames(4, 50);
    slides.hide();  // the frame is gone: nothing to put back
    slides.release();
}

}  // namespace
}  // namespace rpg::test
