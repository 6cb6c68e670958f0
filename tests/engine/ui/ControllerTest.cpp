/*
 * Runs UI controllers in fixed time steps and checks what they leave on a window midway, at the
 * end and afterwards. A test builds a controller, hands it to the manager under a fresh id and
 * advances time with frames(count, milliseconds), so an expected value is usually the controller's
 * curve at elapsed time over duration. Finish events are counted to show that they fire once at
 * the end and stay away after a removal or a release. Some tests change the set of running
 * controllers from inside a frame or a finish handler, where the manager is in the middle of its
 * own pass.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/UiFixture.h"

namespace rpg::test {
namespace {

using ui::UiEvent;

class ControllerTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        w = frame("W", 0, 0, 100, 100);
    }
    // Starts a controller under a new id and counts its finishes.
    int64_t run(std::shared_ptr<ui::Controller> c, int* finishes = nullptr) {
        // The handler is attached before the controller is added, so no finish can slip by
        // uncounted. It keeps the bare pointer, so the caller's counter has to live as long as the
        // controller can still fire.
        if (finishes) c->subscribeEvent(UiEvent::ControllerFinish, [finishes](const Value&) { ++*finishes; });
        int64_t id = engine::uniqueId();
        EXPECT_TRUE(ui().controllers().add(c, id));
        return id;
    }
    ui::Control* w = nullptr;
};

TEST_F(ControllerTest, AlphaFadesLinearlyAndFinishesOnce) {
    int finishes = 0;
    run(std::make_shared<ui::AlphaController>(w, 0.0f, 400), &finishes);
    // Adding a fade changes nothing yet; the first step comes with the next frame. After 100 of
    // 400 ms a quarter is gone, 255 * 0.75 = 191.25.
    EXPECT_FLOAT_EQ(w->alpha(), 255);
    frames(1, 100);
    EXPECT_FLOAT_EQ(w->alpha(), 255 * 0.75f);
    frames(3, 100);
    EXPECT_FLOAT_EQ(w->alpha(), 0);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(ui().controllers().size(), 0u);
    frames(2, 100);
    EXPECT_EQ(finishes, 1);
}

TEST_F(ControllerTest, PositionsFollowTheirCurveInEitherCoordinateMode) {
    struct Case {
        ui::MoveType type;
        float atHalf;  // x after 100 of 200 ms, from 0 to 100
    };
    // At half time the curves differ: Accelerate gives 100 * 0.5 * 0.5 = 25, Inertial its mirror
    // 100 - 25 = 75, while Linear and Smooth both pass through 50. The cases share one window, so
    // each starts with x at the 100 where the last one ended.
    for (const Case& k : {Case{ui::MoveType::Linear, 50}, Case{ui::MoveType::Inertial, 75},
                          Case{ui::MoveType::Accelerate, 25}, Case{ui::MoveType::Smooth, 50}}) {
        run(std::make_shared<ui::PositionController>(w, k.type, 200, ui::Point{0, 10}, ui::Point{100, 10},
                                                     ui::MoveXYType::Frame));
        EXPECT_FLOAT_EQ(w->x(), 0);  // the start position is taken at once
        frames(1, 100);
        EXPECT_FLOAT_EQ(w->x(), k.atHalf) << int(k.type);
        frames(1, 100);
        EXPECT_FLOAT_EQ(w->x(), 100);
    }
    // The lookup has to accept this spelling of the name.
    EXPECT_EQ(ui::moveTypeByName("inertional"), ui::MoveType::Inertial);

    // Aligned: the offsets move and the alignment stays (a centred slide-in from the left).
    w->setAlign(ui::Align::Center, -640, 0);
    run(std::make_shared<ui::PositionController>(w, ui::MoveType::Linear, 200, ui::Point{-640, 0}, ui::Point{0, 0},
                                                 ui::MoveXYType::Aligned));
    frames(1, 100);
    EXPECT_EQ(w->align(), ui::Align::Center);
    EXPECT_FLOAT_EQ(w->alignOffset().x, -320);
    // A window 100 wide sits centred at x 270, that is (640 - 100) / 2. Half of the way from
    // offset -640 is -320, so it stands at -50, still partly off the left edge.
    EXPECT_FLOAT_EQ(w->x(), 270 - 320);
}

TEST_F(ControllerTest, APositionControllerWithAPaceOfItsOwnKeepsItsStartAndEndExact) {
    struct Case {
        const char* what;
        ui::PositionController::Pace pace;
        float atQuarter;  // x after 100 of 400 ms, from 0 to 100
    };
    // The pace maps the share of time to a share of the way. At a quarter the cube gives 0.25 *
    // 0.25 * 0.25 = 0.015625 and the 1.5 pace gives 0.375, so x is 1.5625 and 37.5. The last two
    // yield no usable number, and the linear curve's 25 stands in; an exception must not escape
    // from the frame.
    const Case cases[] = {
        {"a cubic pace", [](double p) { return p * p * p; }, 100 * 0.015625f},
        {"a pace past the end overshoots", [](double p) { return 1.5 * p; }, 37.5f},
        {"a pace without a number falls back to the curve", [](double) { return std::nan(""); }, 25},
        {"a failing pace falls back to the curve", [](double) -> double { throw std::runtime_error("bad pace"); }, 25},
    };
    for (const auto& k : cases) {
        auto move = std::make_shared<ui::PositionController>(w, ui::MoveType::Linear, 400, ui::Point{0, 0},
                                                             ui::Point{100, 0}, ui::MoveXYType::Frame);
        move->setPace(k.pace);
        int finishes = 0;
        run(move, &finishes);
        EXPECT_FLOAT_EQ(w->x(), 0) << k.what;
        frames(1, 100);
        EXPECT_FLOAT_EQ(w->x(), k.atQuarter) << k.what;
        frames(3, 100);
        // The end ignores the pace: 1.5 at full time would put x at 150, yet the window lands on
        // 100.
        EXPECT_FLOAT_EQ(w->x(), 100) << k.what;
        EXPECT_EQ(finishes, 1) << k.what;
    }
}

TEST_F(ControllerTest, ACustomMoveAsksItsCalculationHandlerWhereTheWindowGoesAtEachStep) {
    auto move = std::make_shared<ui::PositionController>(w, ui::MoveType::Custom, 400, ui::Point{20, 10},
                                                         ui::Point{120, 50}, ui::MoveXYType::Frame);
    int finishes = 0;
    run(move, &finishes);
    EXPECT_FLOAT_EQ(w->x(), 20);  // the start, before anyone could answer
    EXPECT_FLOAT_EQ(w->y(), 10);
    std::vector<double> shares;
    bool answer = true;
    // Subscribed only after the start, so the position set on adding is known to come from the
    // start point and not from an answer. The handler replies by writing x and y into the record
    // it is given.
    move->subscribeEvent(UiEvent::ControllerCalculate, [&](const Value& r) {
        EXPECT_FLOAT_EQ(float(r["startX"].toNumber()), 20);
        EXPECT_FLOAT_EQ(float(r["endY"].toNumber()), 50);
        EXPECT_EQ(ui::controlOf(r["window"]), w);
        const double p = r["percent"].toNumber();
        shares.push_back(p);
        // Leaving without setting x and y counts as no answer.
        if (!answer) return;
        // Squared along x, held on a line of its own.
        r.set("x", r["startX"].toNumber() + (r["endX"].toNumber() - r["startX"].toNumber()) * p * p);
        r.set("y", 7);
    });
    frames(1, 100);
    // A quarter squared is 0.0625, so x is 20 + 6.25 = 26.25; at half time it is 20 + 25 = 45.
    // Along y the straight way would give 20 at a quarter, so the 7 can only be the handler's.
    EXPECT_FLOAT_EQ(w->x(), 20 + 100 * 0.0625f);
    EXPECT_FLOAT_EQ(w->y(), 7);
    frames(1, 100);
    EXPECT_FLOAT_EQ(w->x(), 45);
    answer = false;  // a step nobody answers goes the straight way
    frames(1, 100);
    // Three quarters of the straight way: 20 + 75 = 95 and 10 + 30 = 40.
    EXPECT_FLOAT_EQ(w->x(), 95);
    EXPECT_FLOAT_EQ(w->y(), 40);
    answer = true;
    frames(1, 100);
    EXPECT_FLOAT_EQ(w->x(), 120);
    EXPECT_FLOAT_EQ(w->y(), 7);  // the last step too is the handler's
    // Quarters are exact in binary floating point, so comparing the doubles for equality is sound
    // here. The list also shows that the handler is asked once a step and not at the start.
    EXPECT_EQ(shares, (std::vector<double>{0.25, 0.5, 0.75, 1}));
    EXPECT_EQ(finishes, 1);
    frames(2, 100);
    EXPECT_EQ(shares.size(), 4u);

    // Aligned: the answer moves the alignment offsets.
    w->setAlign(ui::Align::Center, 0, 0);
    auto aligned = std::make_shared<ui::PositionController>(w, ui::moveTypeByName("custom"), 200, ui::Point{0, 0},
                                                            ui::Point{100, 0}, ui::MoveXYType::Aligned);
    run(aligned);
    aligned->subscribeEvent(UiEvent::ControllerCalculate, [](const Value& r) {
        r.set("x", -r["percent"].toNumber() * 10);
        r.set("y", std::nan(""));  // not a number: the step goes the straight way
    });
    frames(1, 100);
    // The x answer alone was a valid -5, but one bad coordinate discards the whole answer, and the
    // offset is the straight half of 100.
    EXPECT_FLOAT_EQ(w->alignOffset().x, 50);
    EXPECT_EQ(w->align(), ui::Align::Center);
}

TEST_F(ControllerTest, RotationScaleAndSizeMoveLinearly) {
    w->setRotation(10);
    // The rotation is a turn added to the present angle, 10 + 90 = 100 at the end, while scale and
    // size name the value to arrive at. After 100 ms that makes 10 + 30 = 40 degrees, 0.1 + 0.45 =
    // 0.55 and 100 + 50 = 150 wide.
    run(std::make_shared<ui::RotationController>(w, 90.0f, 300, true));
    w->setScale(0.1f);
    run(std::make_shared<ui::ScaleController>(w, 1.0f, 200, false));
    run(std::make_shared<ui::SizeController>(w, 300.0f, 200.0f, 400));
    // Controllers of different kinds share a window without replacing one another, and each ends
    // at its own time.
    EXPECT_EQ(ui().controllers().countOn(w), 3u);
    frames(1, 100);
    EXPECT_FLOAT_EQ(w->rotation(), 40);
    EXPECT_FLOAT_EQ(w->scale(), 0.55f);
    EXPECT_FALSE(w->transformAboutAnchor());
    EXPECT_FLOAT_EQ(w->width(), 150);
    frames(3, 100);
    EXPECT_FLOAT_EQ(w->rotation(), 100);
    EXPECT_FLOAT_EQ(w->scale(), 1);
    EXPECT_FLOAT_EQ(w->height(), 200);
}

TEST_F(ControllerTest, SequencesRunTheirStepsInTurnAndCarryTheTimeOver) {
    std::vector<std::string> order;
    auto fade = std::make_shared<ui::AlphaController>(w, 0.0f, 100);
    auto wait = std::make_shared<ui::TimeController>(w, 100);
    fade->subscribeEvent(UiEvent::ControllerFinish, [&](const Value&) { order.push_back("fade"); });
    wait->subscribeEvent(UiEvent::ControllerFinish, [&](const Value&) { order.push_back("wait"); });
    auto seq = std::make_shared<ui::SequenceController>(w);
    seq->add(fade);
    // A null step is passed over and must not stall the steps behind it.
    seq->add(nullptr);
    seq->add(wait);
    seq->subscribeEvent(UiEvent::ControllerFinish, [&](const Value& a) {
        order.push_back("sequence " + std::to_string(a["id"].toInteger() > 0));
    });
    run(seq);
    // One frame of 150 ms ends the 100 ms fade and hands the 50 ms left to the next step. Without
    // the carry the wait would stand at 0 and the sequence would end a frame late.
    frames(1, 150);
    EXPECT_EQ(order, (std::vector<std::string>{"fade"}));
    EXPECT_EQ(wait->elapsedMicros(), 50'000);
    frames(1, 50);
    EXPECT_EQ(order, (std::vector<std::string>{"fade", "wait", "sequence 1"}));
}

TEST_F(ControllerTest, ARemovedControllerStopsWithoutItsFinish) {
    int finishes = 0;
    int64_t id = run(std::make_shared<ui::AlphaController>(w, 0.0f, 400), &finishes);
    frames(2, 100);
    // An id counts only together with the window its controller runs on, so asking through another
    // window removes nothing.
    EXPECT_FALSE(ui().controllers().remove(frame("other", 0, 0, 1, 1), id));
    EXPECT_TRUE(ui().controllers().remove(w, id));
    frames(5, 100);
    // Two of four steps ran before the removal, and alpha stays at half of 255 rather than jumping
    // to either end.
    EXPECT_FLOAT_EQ(w->alpha(), 127.5f);
    EXPECT_EQ(finishes, 0);
    EXPECT_FALSE(ui().controllers().remove(w, id));
}

TEST_F(ControllerTest, AControllerStartedInsideAFrameCountsFromTheNextOne) {
    std::shared_ptr<ui::AlphaController> fade;
    int entry = eng().scheduler().schedule(
        [&](double) {
            // The entry has interval 0 and may run again, so it starts the fade just once.
            if (fade) return;
            fade = std::make_shared<ui::AlphaController>(w, 0.0f, 200);
            ui().controllers().add(fade, engine::uniqueId());
        },
        0);
    for (int i = 0; i < 3 && !fade; ++i) frames(1, 100);
    ASSERT_TRUE(fade);
    // The frame that started the fade does not count towards it. Had its 100 ms been charged,
    // alpha would be 127.5 here and 0 after the next frame.
    EXPECT_FLOAT_EQ(w->alpha(), 255);
    frames(1, 100);
    EXPECT_FLOAT_EQ(w->alpha(), 127.5f);
    // The callback holds references to locals of this test, so it is taken out before they go
    // away.
    eng().scheduler().unschedule(entry);
}

TEST_F(ControllerTest, ReleasingAWindowRemovesItsControllers) {
    int finishes = 0;
    ui::Control* inner = child(w, ui::ControlType::Label, "inner", 0, 0, 10, 10);
    run(std::make_shared<ui::AlphaController>(w, 0.0f, 400), &finishes);
    run(std::make_shared<ui::ScaleController>(inner, 2.0f, 400, true), &finishes);
    w->release();
    // The release reaches the child as well: the scale on inner goes together with the fade on w.
    EXPECT_EQ(ui().controllers().size(), 0u);
    frames(5, 100);
    EXPECT_EQ(finishes, 0);
}

TEST_F(ControllerTest, AControllerRunsOnceAtATimeAndReleasingOneWindowLeavesTheOthers) {
    ui::Control* other = frame("other", 0, 0, 10, 10);
    auto fade = std::make_shared<ui::AlphaController>(w, 0.0f, 200);
    int64_t id = run(fade);
    EXPECT_FALSE(ui().controllers().add(fade, engine::uniqueId()));  // already running, under another id
    run(std::make_shared<ui::AlphaController>(other, 0.0f, 400));
    run(std::make_shared<ui::ScaleController>(other, 2.0f, 400, true));
    EXPECT_EQ(ui().controllers().countOn(other), 2u);
    // Removed, it may start again; finished, too.
    EXPECT_TRUE(ui().controllers().remove(w, id));
    EXPECT_TRUE(ui().controllers().add(fade, engine::uniqueId()));
    // These 300 ms end the 200 ms fade, while the two 400 ms controllers on the other window keep
    // running and are still there to be counted below.
    frames(3, 100);
    EXPECT_FALSE(ui().controllers().has(fade->id()));
    EXPECT_TRUE(ui().controllers().add(fade, engine::uniqueId()));
    w->release();
    EXPECT_EQ(ui().controllers().countOn(w), 0u);
    EXPECT_EQ(ui().controllers().countOn(other), 2u);
    EXPECT_EQ(ui().controllers().size(), 2u);
    frames(5, 100);
    EXPECT_FLOAT_EQ(other->alpha(), 0);
    EXPECT_EQ(ui().controllers().size(), 0u);
}

TEST_F(ControllerTest, ReleasingTheWindowFromAFinishWhileAnotherControllerRunsIsSafe) {
    int moved = 0;
    auto fade = std::make_shared<ui::AlphaController>(w, 0.0f, 100);
    // Both controllers on w are running when the fade ends at 100 ms, so the window disappears in
    // the middle of the manager's pass. The move, due at 300 ms, must be dropped without a finish.
    fade->subscribeEvent(UiEvent::ControllerFinish, [](const Value& a) { ui::controlOf(a["window"])->release(); });
    run(fade);
    run(std::make_shared<ui::PositionController>(w, ui::MoveType::Linear, 300, ui::Point{}, ui::Point{100, 0},
                                                 ui::MoveXYType::Frame),
        &moved);
    // A sequence whose first step releases its window ends there.
    ui::Control* other = frame("other", 0, 0, 10, 10);
    auto step = std::make_shared<ui::TimeController>(other, 100);
    step->subscribeEvent(UiEvent::ControllerFinish, [](const Value& a) { ui::controlOf(a["window"])->release(); });
    auto seq = std::make_shared<ui::SequenceController>(other);
    seq->add(step);
    // This step is never reached, as its window is gone by then; the sequence reports no finish
    // either.
    seq->add(std::make_shared<ui::AlphaController>(other, 0.0f, 100));
    int seqFinished = 0;
    run(seq, &seqFinished);
    frames(5, 100);
    EXPECT_EQ(moved, 0);
    EXPECT_EQ(seqFinished, 0);
    EXPECT_EQ(ui().controllers().size(), 0u);
    EXPECT_EQ(ui().liveControls(), 1u);
}

TEST_F(ControllerTest, AnimationBoxesPlayTheirFramesOnTheFrameLoop) {
    ASSERT_EQ(ui().anims().loadFile("ui/anims.xml"), 1);
    auto* box = dynamic_cast<ui::AnimBox*>(child(w, ui::ControlType::AnimBox, "anim", 0, 0, 100, 100));
    EXPECT_FALSE(box->setAnimation("missing"));
    ASSERT_TRUE(box->setAnimation("guideFang"));
    box->play();
    // The first image shows as soon as play is called. The animation has two images of 100 ms, so
    // the second 100 ms frame wraps round to the first.
    EXPECT_EQ(box->currentImage(), "guideFang01");
    frames(1, 100);
    EXPECT_EQ(box->currentImage(), "guideFang02");
    frames(1, 100);
    EXPECT_EQ(box->currentImage(), "guideFang01");
    // Played once, the box stops on its last image instead of going back to the first.
    box->play(false);
    frames(5, 100);
    EXPECT_FALSE(box->isPlaying());
    EXPECT_EQ(box->currentImage(), "guideFang02");
}

}  // namespace
}  // namespace rpg::test
