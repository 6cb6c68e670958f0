#include <gtest/gtest.h>

#include "core/Hooks.h"
#include "engine/ui/Widgets.h"
#include "game/ui/Guide/AnimTipsFrame.h"
#include "game/ui/Guide/GuideFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

class AnimTipsFrameTest : public GuideFixture {
protected:
    void TearDown() override {
        GAME_DEBUG = false;
        GuideFixture::TearDown();
    }
    AnimTipsFrame* tip() { return window<AnimTipsFrame>("AnimTipsFrame"); }
    ui::Control* frame() { return tip()->getRootFrame(); }
    bool seen() { return frame() && frame()->isVisible(); }
    void step(const Value& record, ui::Control* in = nullptr) {
        guide()->showGuideStep("AnimTipsFrame", record, in ? Value(in) : Value());
    }
    ui::Point topLeft() {
        const ui::Rect r = frame()->screenRect();
        return {r.left, r.top};
    }
    // A step that moves from where it stands by (100, 0) and back.
    static Value moving(Value extra = Value::table()) {
        Value move = Value::record({{"shakePos", Value::record({{"x", 100}, {"y", 0}})}, {"moveTime", 400}});
        if (const Table* t = extra.tablePtr())
            for (const auto& [k, v] : *t) move.set(k, v);
        return Value::record({{"offsetX", 300}, {"offsetY", 400}, {"moveInfo", move}});
    }
};

// The first appearance waits for the 50 ms tick past the delay: 350 ms by default, 50 ms with 0.
TEST_F(AnimTipsFrameTest, TheFirstAppearanceWaitsForTheTickPastTheDelay) {
    struct Case {
        Value delay;
        int hiddenTicks;
    };
    for (const Case& c : {Case{Value(), 6}, Case{Value(0), 0}, Case{Value(120), 2}}) {
        Value record = Value::record({{"offsetX", 320}, {"offsetY", 480}});
        record.set("delayTime", c.delay);
        step(record);
        EXPECT_FALSE(seen()) << "delay " << c.delay.toString();
        frames(c.hiddenTicks, 50);
        EXPECT_FALSE(seen()) << "delay " << c.delay.toString();
        frames(1, 50);
        EXPECT_TRUE(seen()) << "delay " << c.delay.toString();
        EXPECT_FALSE(tip()->pendingDelay().has_value());
        EXPECT_EQ(timersOf(tip()), 0) << "the show timer stops once it has appeared";
        guide()->hideGuideStep("AnimTipsFrame");
    }
    // The catalogue's size and interval stand for a record without them; centred on its point.
    step(Value::record({{"offsetX", 320}, {"offsetY", 480}, {"delayTime", 0}}));
    frames(1, 50);
    auto* box = dynamic_cast<ui::AnimBox*>(tip()->mElemList["animbox"]);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->animation(), "guideFang");
    EXPECT_TRUE(box->isPlaying());
    EXPECT_FLOAT_EQ(frame()->width(), 100);
    EXPECT_FLOAT_EQ(topLeft().x, 270);
    EXPECT_FLOAT_EQ(topLeft().y, 430);
    EXPECT_FALSE(frame()->isModal());

    // Fitted to itself, the box and the frame take the animation's own size, whatever the record asks.
    guide()->hideGuideStep("AnimTipsFrame");
    step(Value::record({{"offsetX", 320}, {"offsetY", 480}, {"delayTime", 0}, {"adp", "self"}, {"width", 300},
                        {"height", 200}}));
    frames(1, 50);
    const ui::Size own = ui::UiSystem::get().anims().sizeOf("guideFang", ui::UiSystem::get().images());
    ASSERT_GT(own.w, 0);
    EXPECT_FLOAT_EQ(box->width(), own.w);
    EXPECT_FLOAT_EQ(box->height(), own.h);
    EXPECT_FLOAT_EQ(frame()->width(), own.w);
}

// The move timer ticks every 1000 ms after a delayed appearance and every 500 ms after one at once; a
// cycle goes forward, back, and waits for the next tick.
TEST_F(AnimTipsFrameTest, MovesStartAtTheMoveTimersTicksAndLoop) {
    step(moving());
    frames(7, 50);  // appears at 350 ms
    ASSERT_TRUE(seen());
    const ui::Point start = tip()->startPoint();
    EXPECT_FLOAT_EQ(start.x, 250);
    frames(19, 50);
    EXPECT_EQ(tip()->moveStage(), 0) << "950 ms after the appearance";
    frames(1, 50);
    EXPECT_EQ(tip()->moveStage(), 1) << "1000 ms after the appearance";
    frames(8, 50);
    EXPECT_EQ(tip()->moveStage(), 2);
    EXPECT_NEAR(topLeft().x, start.x + 100, 0.5);
    frames(8, 50);
    EXPECT_EQ(tip()->moveStage(), 0) << "back at the start, waiting";
    EXPECT_NEAR(topLeft().x, start.x, 0.5);

    // Shown again without a new step: at once, and the first move 500 ms later.
    guide()->hideGuideStep("AnimTipsFrame");
    EXPECT_EQ(timersOf(tip()), 0);
    tip()->showWnd();
    EXPECT_TRUE(seen());
    frames(9, 50);
    EXPECT_EQ(tip()->moveStage(), 0);
    frames(1, 50);
    EXPECT_EQ(tip()->moveStage(), 1);
}

TEST_F(AnimTipsFrameTest, WithoutBackPlayItJumpsBackAndWithoutLoopItRests) {
    step(moving(Value::record({{"backPlay", false}, {"startTime", 0}})));
    tip()->setTipsData(moving(Value::record({{"backPlay", false}})));
    frames(7 + 20, 50);
    ASSERT_EQ(tip()->moveStage(), 1);
    frames(8, 50);
    EXPECT_EQ(tip()->moveStage(), 0) << "no back move";
    EXPECT_NEAR(topLeft().x, tip()->startPoint().x, 0.5) << "put back at the start";
    guide()->hideGuideStep("AnimTipsFrame");

    step(moving(Value::record({{"animLoop", false}})));
    frames(7 + 20 + 16, 50);
    EXPECT_NEAR(topLeft().x, tip()->startPoint().x, 0.5) << "after one forward and one back move";
    frames(40, 50);
    EXPECT_NE(tip()->moveStage(), 1) << "no second cycle";
    EXPECT_NEAR(topLeft().x, tip()->startPoint().x, 0.5);
}

// Pointing: the tip stands beside the control by its direction and turns the whole frame to face it;
// a path that finds nothing leaves it at the anchor offset from (0, 0), facing left.
TEST_F(AnimTipsFrameTest, APointingStepFacesItsControlOrFallsBackToTheCorner) {
    target("Button", 200, 300, 100, 60);
    struct Case {
        const char* dir;
        ui::Point base;
        float rotation;
        bool mirrored;
    };
    const Case cases[] = {{"left", {300, 330}, 0, false},
                          {"up", {250, 360}, 90, false},
                          {"right", {200, 330}, 0, true},
                          {"down", {250, 300}, 270, false}};
    for (const Case& c : cases) {
        step(Value::record({{"delayTime", 0}, {"windox_pos", "LeftTop"}, {"guideType", 2},
                            {"pointingInfo", Value::record({{"windowName", "Button"}, {"dir", c.dir}})}}));
        frames(1, 50);
        EXPECT_FLOAT_EQ(tip()->startPoint().x, c.base.x) << c.dir;
        EXPECT_FLOAT_EQ(tip()->startPoint().y, c.base.y) << c.dir;
        EXPECT_FLOAT_EQ(frame()->rotation(), c.rotation) << c.dir;
        bool mirrored = false;
        for (const auto& op : tip()->mElemList["animbox"]->draws())
            if (op->kind == ui::DrawKind::Animation) mirrored = op->mirrored;
        EXPECT_EQ(mirrored, c.mirrored) << c.dir;
        EXPECT_FALSE(frame()->isModal()) << "a pointing step is modal only while debugging";
        if (std::string(c.dir) == "left") snapshotIfRequested("AnimTipsFrame_pointing");
        guide()->hideGuideStep("AnimTipsFrame");
    }
    step(Value::record({{"delayTime", 0}, {"pointingInfo", Value::record({{"windowName", "Nowhere"}, {"dir", "up"}})}}));
    frames(1, 50);
    EXPECT_FLOAT_EQ(tip()->startPoint().x, -50);
    EXPECT_FLOAT_EQ(tip()->startPoint().y, -50);
    EXPECT_EQ(tip()->direction(), "left");
    EXPECT_FLOAT_EQ(frame()->rotation(), 0);
}

TEST_F(AnimTipsFrameTest, ThePointingStepIsModalOnlyWhileDebugging) {
    target("Button", 200, 300, 100, 60);
    const Value record = Value::record({{"delayTime", 0}, {"guideType", 2},
                                        {"pointingInfo", Value::record({{"windowName", "Button"}})}});
    for (bool debug : {false, true}) {
        GAME_DEBUG = debug;
        step(record);
        frames(1, 50);
        EXPECT_EQ(frame()->isModal(), debug);
        if (debug) {
            EXPECT_EQ(frame()->modalGroup(), 10);
        }
        guide()->hideGuideStep("AnimTipsFrame");
        EXPECT_FALSE(frame()->isModal());
    }
    GAME_DEBUG = false;
    step(Value::record({{"delayTime", 0}, {"guideType", 1}}));
    frames(1, 50);
    EXPECT_TRUE(frame()->isModal()) << "a step that points at nothing keeps its modal state";
}

// A battle during the delay keeps it out of sight; its end brings it at once with the 500 ms moves.
TEST_F(AnimTipsFrameTest, ABattleDuringTheDelayAndItsEnd) {
    step(moving());
    frames(3, 50);
    battleBegins();
    frames(10, 50);
    EXPECT_FALSE(seen());
    EXPECT_TRUE(tip()->isVisible()) << "still shown for the window manager";
    EXPECT_EQ(timersOf(tip()), 0);
    battleEnds();
    EXPECT_TRUE(seen());
    frames(10, 50);
    EXPECT_EQ(tip()->moveStage(), 1);
    // A story scene hides it, and its end brings nothing back.
    setGameStateType(state_type::LIVE_STORY_STATE);
    EXPECT_FALSE(seen());
    setGameStateType(state_type::LIVE_BASE_STATE);
    EXPECT_FALSE(seen());
    EXPECT_EQ(timersOf(tip()), 0);
}

// Unloading stops the show and move timers as hiding does, so nothing ticks on freed controls; the
// animation box's end is reported to the guide logic.
TEST_F(AnimTipsFrameTest, UnloadingStopsTheTimersAndReportsTheBox) {
    // In a window of its own: the tip's frame joins it and goes with it.
    ui::Control* holder = target("Holder", 100, 100, 300, 200);
    step(Value::record({{"delayTime", 0}, {"adp", "window"}, {"width", 10}, {"windox_pos", "LeftTop"}}), holder);
    frames(1, 50);
    ASSERT_TRUE(seen());
    EXPECT_EQ(frame()->parent(), holder);
    EXPECT_FLOAT_EQ(frame()->width(), 310);
    holder->release();
    EXPECT_EQ(guide()->lastAnimBoxDestroyed().get("window").object(), tip());
    tip()->onClickTips();
    EXPECT_FALSE(tip()->isVisible());
    guide()->onAnimBoxDesotry(Value(), false);

    step(moving());
    frames(3, 50);
    ASSERT_GT(timersOf(tip()), 0);
    tip()->unLoadWnd();
    EXPECT_EQ(timersOf(tip()), 0);
    EXPECT_TRUE(registrationsOf(tip()).empty());
    EXPECT_EQ(guide()->lastAnimBoxDestroyed().get("window").object(), tip());
    frames(40, 50);
}

}  // namespace
}  // namespace rpg::test
