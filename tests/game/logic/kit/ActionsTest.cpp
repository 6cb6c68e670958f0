#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/logic/kit/Actions.h"
#include "game/logic/kit/KitFixture.h"
#include "game/logic/kit/UICloudSkyFrame.h"

namespace rpg::test {
namespace {

using ui::Align;

Value slideIn() {
    return Value::record({{"startX", -640}, {"startY", 0}, {"endX", 0}, {"endY", 0},
                          {"align", static_cast<int>(Align::Center)}, {"moveType", "inertional"}});
}

class ActionsTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        w = frame("W", 0, 0, 100, 100);
    }
    ui::Control* w = nullptr;
    Recorder rec;
};

TEST_F(ActionsTest, MoveAlignSlidesTheAlignedFrameAndCallsItsHandlerOnce) {
    auto* a = MoveAlignAction::New(w, 200, slideIn(), &Recorder::onEnd, &rec);
    EXPECT_FALSE(a->isRunning());
    a->run();
    EXPECT_TRUE(a->isRunning());
    EXPECT_EQ(w->align(), Align::Center);
    EXPECT_FLOAT_EQ(w->alignOffset().x, -640);
    frames(1, 100);
    EXPECT_FLOAT_EQ(w->alignOffset().x, -160);  // inertial: three quarters of the way at half time
    frames(1, 100);
    EXPECT_FLOAT_EQ(w->alignOffset().x, 0);
    EXPECT_FLOAT_EQ(w->x(), 270);
    ASSERT_EQ(rec.ended.size(), 1u);
    EXPECT_EQ(rec.ended[0], a);
    EXPECT_FALSE(a->isRunning());
    frames(2, 100);
    EXPECT_EQ(rec.ended.size(), 1u);
    Delete(a);
}

TEST_F(ActionsTest, EachKindReachesItsEndOverExplicitFrames) {
    w->setAlpha(100);
    w->setScale(0.1f);
    auto* move = MoveAction::New(w, 100, Value::record({{"startX", 0}, {"startY", 0}, {"endX", 100}, {"endY", 50}}),
                                 &Recorder::onEnd, &rec);
    auto* fade = AlphaAction::New(w, 400, Value::record({{"alpha", 0}}), &Recorder::onEnd, &rec);
    auto* zoom = ZoomAction::New(w, 200, Value::record({{"scale", 1}}), &Recorder::onEnd, &rec);
    auto* wait = TimerAction::New(w, 500, Value(), &Recorder::onEnd, &rec);
    for (UIAction* a : {static_cast<UIAction*>(move), static_cast<UIAction*>(fade), static_cast<UIAction*>(zoom),
                        static_cast<UIAction*>(wait)})
        a->run();
    frames(1, 50);
    EXPECT_FLOAT_EQ(w->x(), 50);  // linear when no move type is given
    EXPECT_FLOAT_EQ(w->y(), 25);
    EXPECT_FLOAT_EQ(w->alpha(), 100 - 100 * 0.125f);  // from the present alpha
    EXPECT_FLOAT_EQ(w->scale(), 0.1f + 0.9f * 0.25f);  // from the present scale
    EXPECT_TRUE(w->transformAboutAnchor());
    frames(1, 50);
    EXPECT_EQ(rec.ended, (std::vector<Object*>{move}));
    frames(2, 50);
    EXPECT_FLOAT_EQ(w->scale(), 1);
    frames(4, 50);
    EXPECT_FLOAT_EQ(w->alpha(), 0);
    frames(1, 100);
    EXPECT_EQ(rec.ended, (std::vector<Object*>{move, zoom, fade, wait}));

    // The zoom turns about the corner when its anchor flag is off.
    auto* corner = ZoomAction::New(w, 100, Value::record({{"scale", 2}, {"anchor", false}}));
    corner->run();
    EXPECT_FALSE(w->transformAboutAnchor());
    for (Object* a : {static_cast<Object*>(move), static_cast<Object*>(fade), static_cast<Object*>(zoom),
                      static_cast<Object*>(wait), static_cast<Object*>(corner)})
        Delete(a);
}

TEST_F(ActionsTest, ACustomMoveFollowsItsStepFunctionFrameByFrame) {
    // The arena's podium slide: the frame's top goes from 40 to -300 on a curve of the window's own,
    // and the floor below shrinks by the same share.
    ui::Control* floor = frame("Floor", 0, 0, 640, 371);
    std::vector<double> steps;
    auto owner = std::make_unique<Recorder>();
    auto slide = [&](const MoveStep& step) {
        steps.push_back(step.percent);
        const double p = step.percent;
        floor->setSize(640, static_cast<float>((1 - p) * 371));
        return ui::Point{step.start.x, static_cast<float>(step.start.y + (step.end.y - step.start.y) * p * p * p)};
    };
    Value data = Value::record({{"startX", 0}, {"startY", 40}, {"endX", 0}, {"endY", -300},
                                {"align", static_cast<int>(Align::CenterTop)}, {"moveType", "custom"}});
    auto* a = MoveAlignAction::New(w, 1500, data, &Recorder::onEnd, &rec);
    a->setMoveFunction(slide, owner.get());
    EXPECT_TRUE(a->hasMoveFunction());
    a->run();
    EXPECT_EQ(steps, (std::vector<double>{0})) << "the start is a step";
    EXPECT_FLOAT_EQ(w->alignOffset().y, 40);
    struct Frame {
        double percent;
        float y;
        float floorHeight;
    };
    const Frame expected[] = {
        {1.0 / 3, 40 - 340.0f / 27, 371 * 2.0f / 3},
        {2.0 / 3, 40 - 340.0f * 8 / 27, 371.0f / 3},
        {1, -300, 0},
    };
    for (const auto& f : expected) {
        frames(1, 500);
        ASSERT_FALSE(steps.empty());
        EXPECT_NEAR(steps.back(), f.percent, 1e-9);
        EXPECT_NEAR(w->alignOffset().y, f.y, 1e-3) << f.percent;
        EXPECT_NEAR(floor->height(), f.floorHeight, 1e-3) << f.percent;
    }
    EXPECT_EQ(steps.size(), 4u);
    EXPECT_EQ(rec.ended, (std::vector<Object*>{a}));
    EXPECT_EQ(w->align(), Align::CenterTop);

    // Cut short: finish() ends with the last step, and the handler comes once.
    steps.clear();
    a->run();
    frames(1, 500);
    a->finish();
    EXPECT_EQ(steps.back(), 1);
    EXPECT_FLOAT_EQ(w->alignOffset().y, -300);
    EXPECT_FLOAT_EQ(floor->height(), 0);
    EXPECT_EQ(rec.ended.size(), 2u);

    // With its owner gone the function is not called and the move goes straight on.
    steps.clear();
    a->run();
    owner.reset();
    frames(1, 750);
    EXPECT_EQ(steps, (std::vector<double>{0}));
    EXPECT_FLOAT_EQ(w->alignOffset().y, 40 - 170);

    // Without a function the custom move type is a straight line too.
    auto* plain = MoveAlignAction::New(w, 1000, data);
    plain->run();
    frames(1, 250);
    EXPECT_FLOAT_EQ(w->alignOffset().y, 40 - 85);
    Delete(plain);
    Delete(a);
}

TEST_F(ActionsTest, StopHaltsFinishJumpsToTheEnd) {
    auto* a = MoveAlignAction::New(w, 200, slideIn(), &Recorder::onEnd, &rec);
    a->run();
    frames(1, 100);
    a->stop();
    EXPECT_FALSE(a->isRunning());
    frames(2, 100);
    EXPECT_FLOAT_EQ(w->alignOffset().x, -160);
    EXPECT_TRUE(rec.ended.empty());
    a->finish();  // not running: nothing
    EXPECT_TRUE(rec.ended.empty());

    a->run();  // starts over from the start of the data
    EXPECT_FLOAT_EQ(w->alignOffset().x, -640);
    frames(1, 50);
    a->finish();
    EXPECT_FLOAT_EQ(w->alignOffset().x, 0);
    EXPECT_EQ(rec.ended.size(), 1u);
    EXPECT_FALSE(a->isRunning());
    frames(3, 100);
    EXPECT_EQ(rec.ended.size(), 1u);
    EXPECT_EQ(ui().controllers().size(), 0u);
    Delete(a);
}

TEST_F(ActionsTest, RunningAgainFromTheHandlerLoopsOncePerPeriod) {
    int loops = 0;
    auto* a = AlphaAction::New(w, 100, Value::record({{"alpha", 0}}),
                               ActionHandler([&loops](Object*, Object* action) {
                                   ++loops;
                                   auto* self = static_cast<UIAction*>(action);
                                   self->window()->setAlpha(255);
                                   if (loops < 3) self->run();
                               }));
    a->run();
    frames(1, 100);
    EXPECT_EQ(loops, 1);
    EXPECT_TRUE(a->isRunning());
    frames(1, 50);
    EXPECT_FLOAT_EQ(w->alpha(), 127.5f);
    frames(3, 100);
    EXPECT_EQ(loops, 3);
    EXPECT_FALSE(a->isRunning());
    Delete(a);
}

TEST_F(ActionsTest, DeletingEndsAnActionSafelyFromAnywhere) {
    // From its own handler.
    TimerAction::New(w, 100, Value(), ActionHandler([](Object*, Object* action) { Delete(action); }))->run();
    frames(2, 100);
    EXPECT_EQ(ui().controllers().size(), 0u);

    // While running: the handler never comes.
    auto* a = MoveAction::New(w, 200, Value::record({{"endX", 100}}), &Recorder::onPlain, &rec);
    a->run();
    frames(1, 100);
    Delete(a);
    frames(3, 100);
    EXPECT_EQ(rec.plain, 0);
    EXPECT_EQ(ui().controllers().size(), 0u);
}

TEST_F(ActionsTest, AGoneWindowOrOwnerEndsTheRunQuietly) {
    auto owner = std::make_unique<Recorder>();
    auto* a = TimerAction::New(w, 100, Value(), &Recorder::onEnd, owner.get());
    a->run();
    owner.reset();
    frames(2, 100);  // the owner's storage is gone: no call

    auto* b = MoveAction::New(w, 200, Value::record({{"endX", 100}}), &Recorder::onEnd, &rec);
    b->run();
    ui().releaseFrame(w);
    EXPECT_FALSE(b->isRunning());
    frames(3, 100);
    EXPECT_TRUE(rec.ended.empty());
    b->run();
    EXPECT_TRUE(logged("MoveAction.run window is nil"));
    Delete(a);
    Delete(b);
}

class FrameExplodeTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        ui::Control* menu = frame("Menu", 0, 800, 100, 100);
        child(menu, ui::ControlType::Button, "btn", 10, 10, 80, 80);  // centre (50, 850) on the screen
        panel = frame("Panel", 100, 200, 400, 400);                    // centre (300, 400)
    }
    ui::Control* panel = nullptr;
    Recorder rec;
};

TEST_F(FrameExplodeTest, GrowsOutOfTheOriginAndShrinksBackIntoIt) {
    auto* a = FrameExplodeAction::New(panel, "Menu/btn", Value(), &Recorder::onEnd, &Recorder::onPlain, &rec);
    a->showAction();
    EXPECT_FLOAT_EQ(panel->x(), -150);
    EXPECT_FLOAT_EQ(panel->y(), 650);
    EXPECT_FLOAT_EQ(panel->scale(), 0.1f);
    frames(1, 100);
    EXPECT_TRUE(a->isRunning());
    EXPECT_TRUE(rec.ended.empty());
    frames(1, 100);
    EXPECT_FLOAT_EQ(panel->x(), 100);
    EXPECT_FLOAT_EQ(panel->y(), 200);
    EXPECT_FLOAT_EQ(panel->scale(), 1);
    EXPECT_EQ(rec.ended, (std::vector<Object*>{a}));

    a->hideAction();
    frames(1, 100);
    a->hideAction(true);  // a second close while shrinking does not start it again
    EXPECT_LT(panel->scale(), 1);
    frames(1, 100);
    EXPECT_EQ(rec.plain, 1);
    // Back at its place at full size, for the next show.
    EXPECT_FLOAT_EQ(panel->x(), 100);
    EXPECT_FLOAT_EQ(panel->scale(), 1);
    frames(3, 100);
    EXPECT_EQ(rec.plain, 1);
    EXPECT_EQ(rec.ended.size(), 1u);
    Delete(a);
}

TEST_F(FrameExplodeTest, AHideDuringTheGrowStartsFromWhereTheFrameIs) {
    panel->setAlign(Align::Center);  // offsets animate for an aligned frame
    auto* a = FrameExplodeAction::New(panel, ui().rootWindow()->findByPath("Menu/btn"), Value(), &Recorder::onEnd,
                                      &Recorder::onPlain, &rec);
    a->showAction();
    EXPECT_EQ(panel->align(), Align::Center);
    EXPECT_FLOAT_EQ(panel->alignOffset().x, 50 - 320);
    frames(1, 100);
    float halfway = panel->alignOffset().x;
    a->hideAction();
    EXPECT_FLOAT_EQ(panel->alignOffset().x, halfway);
    frames(2, 100);
    EXPECT_TRUE(rec.ended.empty());
    EXPECT_EQ(rec.plain, 1);
    EXPECT_FLOAT_EQ(panel->alignOffset().x, 0);
    Delete(a);
}

TEST_F(FrameExplodeTest, FinishingAGrowPutsTheFrameAtItsPlaceAndCallsTheShownHandlerOnce) {
    auto* a = FrameExplodeAction::New(panel, "Menu/btn", Value(), &Recorder::onEnd, &Recorder::onPlain, &rec);
    a->finishShowAction();
    EXPECT_TRUE(rec.ended.empty()) << "nothing runs yet";
    a->showAction();
    frames(1, 100);
    a->finishShowAction();
    EXPECT_FALSE(a->isRunning());
    EXPECT_FLOAT_EQ(panel->x(), 100);
    EXPECT_FLOAT_EQ(panel->y(), 200);
    EXPECT_FLOAT_EQ(panel->scale(), 1);
    EXPECT_EQ(rec.ended, (std::vector<Object*>{a}));
    a->hideAction();
    a->finishShowAction();
    EXPECT_TRUE(a->isRunning()) << "a shrink is not a grow";
    frames(3, 100);
    EXPECT_EQ(rec.ended.size(), 1u);
    EXPECT_EQ(rec.plain, 1);
    Delete(a);
}

// A window's hide stops a grow or a shrink under way: the frame stands at its place at full size,
// no controller runs on it and neither handler is called.
TEST_F(FrameExplodeTest, StoppingAGrowOrAShrinkPutsTheFrameAtItsPlaceWithoutAHandler) {
    auto* a = FrameExplodeAction::New(panel, "Menu/btn", Value(), &Recorder::onEnd, &Recorder::onPlain, &rec);
    for (bool growing : {true, false}) {
        SCOPED_TRACE(growing ? "grow" : "shrink");
        if (growing) a->showAction();
        else a->hideAction();
        frames(1, 100);
        a->stop();
        EXPECT_FALSE(a->isRunning());
        EXPECT_EQ(ui().controllers().countOn(panel), 0u);
        EXPECT_FLOAT_EQ(panel->x(), 100);
        EXPECT_FLOAT_EQ(panel->y(), 200);
        EXPECT_FLOAT_EQ(panel->scale(), 1);
        frames(3, 100);
        EXPECT_TRUE(rec.ended.empty());
        EXPECT_EQ(rec.plain, 0);
    }
    a->stop();  // nothing under way: nothing happens
    EXPECT_FLOAT_EQ(panel->x(), 100);
    Delete(a);
}

TEST_F(FrameExplodeTest, APathThatFindsNothingGrowsFromTheFramesOwnCentre) {
    auto* a = FrameExplodeAction::New(panel, "NoSuchFrame/btn", Value(), &Recorder::onEnd, nullptr, &rec);
    EXPECT_EQ(a->origin(), nullptr);
    a->showAction();
    EXPECT_FLOAT_EQ(panel->x(), 100);
    EXPECT_FLOAT_EQ(panel->scale(), 0.1f);
    frames(2, 100);
    EXPECT_EQ(rec.ended.size(), 1u);
    a->hideAction();
    Delete(a);  // a deleted action neither finishes nor calls back
    frames(3, 100);
    EXPECT_EQ(ui().controllers().size(), 0u);
    EXPECT_EQ(rec.ended.size(), 1u);
}

TEST_F(ActionsTest, RotateTurnsByItsAngleAndLoopsWithoutTheAngleGrowing) {
    int turns = 0;
    auto* ring = RotateAction::New(w, 2000, Value::record({{"angle", 360}, {"anchor", false}}),
                                   ActionHandler([&turns](Object*, Object* action) {
                                       ++turns;
                                       static_cast<UIAction*>(action)->run();
                                   }));
    ring->run();
    EXPECT_FALSE(w->transformAboutAnchor());
    frames(1, 500);
    EXPECT_FLOAT_EQ(w->rotation(), 90);
    frames(3, 500);
    EXPECT_EQ(turns, 1);
    // Ten more turns: the angle stays within one turn, so an endless ring keeps its precision.
    frames(40, 500);
    EXPECT_EQ(turns, 11);
    EXPECT_GE(w->rotation(), 0);
    EXPECT_LE(w->rotation(), 360);
    frames(1, 500);
    EXPECT_FLOAT_EQ(w->rotation(), 90);

    // A negative angle turns the other way; finish puts it at its end from where the run began.
    w->setRotation(-30);
    auto* back = RotateAction::New(w, 1000, Value::record({{"angle", -360}}), &Recorder::onEnd, &rec);
    back->run();
    EXPECT_TRUE(w->transformAboutAnchor());
    frames(1, 250);
    EXPECT_FLOAT_EQ(w->rotation(), 330 - 90);
    back->finish();
    EXPECT_FLOAT_EQ(w->rotation(), 330 - 360);
    EXPECT_EQ(rec.ended, (std::vector<Object*>{back}));
    Delete(ring);
    Delete(back);
}

TEST_F(ActionsTest, MoveSpaceMovesBetweenScreenPointsWhateverTheParent) {
    // A scrolled list inside a frame: its child's screen place counts both.
    ui::Control* holder = frame("Holder", 100, 200, 400, 400);
    auto* list = static_cast<ui::ScrollArea*>(child(holder, ui::ControlType::ScrollWidget, "list", 20, 30, 300, 300));
    list->setContentSize(300, 1000);
    list->scrollTo(0, 100);
    ui::Control* tip = child(list, ui::ControlType::Label, "tip", 0, 0, 50, 50);
    tip->setPos(10, 150);  // on the screen at (130, 280)

    auto* move = MoveSpaceAction::New(tip, 200,
                                      Value::record({{"endX", 230}, {"endY", 380}, {"speedX", 1}, {"speedY", 1},
                                                     {"moveType", "inertional"}}),
                                      &Recorder::onEnd, &rec);
    move->run();
    EXPECT_FLOAT_EQ(tip->x(), 10);  // the start is where it stands
    EXPECT_FLOAT_EQ(tip->y(), 150);
    frames(1, 100);
    EXPECT_FLOAT_EQ(tip->x(), 10 + 100 * 0.75f);
    frames(1, 100);
    EXPECT_FLOAT_EQ(tip->screenRect().left, 230);
    EXPECT_FLOAT_EQ(tip->screenRect().top, 380);
    EXPECT_EQ(rec.ended, (std::vector<Object*>{move}));

    // Given a start, the run jumps there first; finish lands on the end.
    auto* there = MoveSpaceAction::New(
        tip, 500, Value::record({{"startX", 0}, {"startY", 0}, {"endX", 40}, {"endY", 60}}));
    there->run();
    EXPECT_FLOAT_EQ(tip->screenRect().left, 0);
    EXPECT_FLOAT_EQ(tip->screenRect().top, 0);
    there->finish();
    EXPECT_FLOAT_EQ(tip->screenRect().left, 40);
    EXPECT_FLOAT_EQ(tip->screenRect().top, 60);
    Delete(move);
    Delete(there);
}

TEST_F(ActionsTest, ShakeReturnsTheFrameExactlyToItsPlace) {
    w->setAlign(Align::Center, 5, -7);
    auto* shake = FrameShakeAction::New(w, &Recorder::onEnd, &rec);
    shake->runShowAction();
    frames(1, 40);
    EXPECT_TRUE(shake->isRunning());
    EXPECT_NE(w->alignOffset().x, 5);
    EXPECT_EQ(w->align(), Align::Center);
    // A second shake under way starts again from the place, not from where the frame is now.
    shake->runShowAction();
    frames(6, 40);
    EXPECT_TRUE(rec.ended.empty());
    frames(1, 40);
    EXPECT_FLOAT_EQ(w->alignOffset().x, 5);
    EXPECT_FLOAT_EQ(w->alignOffset().y, -7);
    EXPECT_EQ(rec.ended, (std::vector<Object*>{shake}));

    // Stopped half way, it stands at its place at once and calls nothing.
    shake->runShowAction();
    frames(2, 40);
    shake->stop();
    EXPECT_FLOAT_EQ(w->alignOffset().x, 5);
    frames(10, 40);
    EXPECT_EQ(rec.ended.size(), 1u);

    // Deleted during a shake: no call, nothing left running.
    shake->runShowAction();
    Delete(shake);
    frames(10, 40);
    EXPECT_EQ(rec.ended.size(), 1u);
    EXPECT_EQ(ui().controllers().size(), 0u);
}

TEST_F(ActionsTest, ZoomGrowsFromItsCentreAndShrinksOnceBeforeTheHide) {
    w->setPos(200, 300);
    auto* zoom = FrameZoomAction::New(w, &Recorder::onPlain, &rec);
    zoom->runShowAction();
    EXPECT_FLOAT_EQ(w->scale(), 0.1f);
    EXPECT_FLOAT_EQ(w->x(), 200);
    frames(2, 100);
    EXPECT_FLOAT_EQ(w->scale(), 1);
    EXPECT_EQ(rec.plain, 0);

    zoom->runHideAction();
    frames(1, 100);
    zoom->runHideAction();  // a second close during the zoom-out starts nothing new
    frames(1, 100);
    EXPECT_EQ(rec.plain, 1);
    EXPECT_FLOAT_EQ(w->scale(), 1);  // back at full size for the next show
    frames(3, 100);
    EXPECT_EQ(rec.plain, 1);
    Delete(zoom);
}

TEST_F(ActionsTest, TheCloudLayerDriftsOverTheFrameAndLetsTouchesThrough) {
    ui::Control* map = frame("WorldMapFrame", 0, 0, 640, 960);
    child(map, ui::ControlType::Button, "place", 0, 100, 200, 200);
    auto* sky = UICloudSkyFrame::New(map);
    sky->createFrame();
    sky->createFrame();
    ASSERT_NE(sky->layer(), nullptr);
    EXPECT_EQ(sky->layer()->parent(), map);
    EXPECT_EQ(sky->layer()->children().size(), 3u);
    ui::Control* cloud = sky->layer()->children()[0];
    EXPECT_EQ(ui::testing::tapProblem(ui::testing::find("WorldMapFrame/place")), "");

    sky->beginAction();
    EXPECT_TRUE(sky->isRunning());
    float x0 = cloud->x();
    frames(10, 100);
    EXPECT_NEAR(cloud->x(), x0 + (640 - x0) * 1000 / UICloudSkyFrame::kCrossMs, 0.01);
    sky->stopAction();
    float stopped = cloud->x();
    frames(5, 100);
    EXPECT_FLOAT_EQ(cloud->x(), stopped);
    EXPECT_FALSE(sky->isRunning());

    // After crossing the frame a cloud comes back from the left edge.
    sky->beginAction();
    frames(static_cast<int>(UICloudSkyFrame::kCrossMs / 100), 100);
    frames(1, 100);
    EXPECT_LT(cloud->x(), 0);
    EXPECT_TRUE(sky->isRunning());

    Delete(sky);
    frames(1, 100);
    EXPECT_EQ(map->findChild(UICloudSkyFrame::kLayerName), nullptr);
    EXPECT_EQ(ui().controllers().size(), 0u);
}

}  // namespace
}  // namespace rpg::test
