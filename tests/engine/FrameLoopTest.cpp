// The pump's frame interval, under a wall clock of the test's own: each wait the pump asks for
// moves that clock on, and a frame's work is a poller that moves it on by its own amount. The
// engine's manual clock follows the pump, so the frame timestamps are the engine clock's.
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <numeric>
#include <vector>

#include "support/EngineTest.h"

namespace rpg::engine {
namespace {

class FrameLoopTest : public rpg::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng().setLoopTime({[this] { return wall; },
                           [this](std::vector<pollfd>&, int64_t micros) {
                               waits.push_back(micros);
                               wall += micros;
                           }});
        eng().addPoller([this] {
            frameTimes.push_back(eng().nowMicros());
            size_t i = frameTimes.size() - 1;
            wall += i < work.size() ? work[i] : defaultWork;
        });
    }

    void pumpFrames(uint64_t count) {
        uint64_t end = eng().frameCount() + count;
        ASSERT_TRUE(eng().pumpUntil([&] { return eng().frameCount() >= end; }, 60000));
    }

    std::vector<int64_t> gaps() const {
        std::vector<int64_t> out;
        for (size_t i = 1; i < frameTimes.size(); ++i) out.push_back(frameTimes[i] - frameTimes[i - 1]);
        return out;
    }

    int64_t wall = 5000000;
    int64_t defaultWork = 300;
    std::vector<int64_t> work;  // by frame, microseconds
    std::vector<int64_t> waits, frameTimes;
};

TEST_F(FrameLoopTest, FramesComeAtTheIntervalAndOneThatTookLongerIsFollowedAtOnce) {
    EXPECT_EQ(eng().frameInterval(), Engine::kHeadlessFrameIntervalMicros);
    for (int64_t interval : {Engine::kHeadlessFrameIntervalMicros, Engine::kDeviceFrameIntervalMicros}) {
        SCOPED_TRACE(interval);
        waits.clear();
        frameTimes.clear();
        eng().setFrameInterval(interval);
        work = {200, 200, interval + 5000, 200, 200};
        pumpFrames(5);
        // The first frame of a pump runs at once; after that the pump sleeps what remains.
        EXPECT_EQ(waits, (std::vector<int64_t>{0, interval - 200, interval - 200, 0, interval - 200}));
        EXPECT_EQ(gaps(), (std::vector<int64_t>{interval, interval, interval + 5000, interval}));
    }
}

TEST_F(FrameLoopTest, TimersAndAnimatorsGoByTheClockWhateverTheInterval) {
    for (int64_t interval : {int64_t(1000), int64_t(4000), Engine::kDeviceFrameIntervalMicros}) {
        SCOPED_TRACE(interval);
        eng().setFrameInterval(interval);
        std::vector<int64_t> calls, handed;
        int64_t animated = 0;
        int64_t start = eng().nowMicros();
        int timer = eng().scheduler().schedule(
            [&](double s) {
                calls.push_back(eng().nowMicros());
                handed.push_back(static_cast<int64_t>(s * 1e6 + 0.5));
            },
            0.1);
        int animator = eng().addAnimator([&](int64_t elapsed) { animated += elapsed; });
        int64_t animStart = eng().nowMicros();
        int64_t until = wall + 1000000;
        ASSERT_TRUE(eng().pumpUntil([&] { return wall >= until; }, 60000));
        eng().scheduler().unschedule(timer);
        eng().removeStage(animator);

        EXPECT_EQ(animated, eng().nowMicros() - animStart) << "the animator is handed all the time that passed";
        ASSERT_GE(calls.size(), 9u);
        int64_t previous = start;
        for (size_t i = 0; i < calls.size(); ++i) {
            EXPECT_EQ(handed[i], calls[i] - previous) << "call " << i;
            // A call comes with the first frame at or after its due time.
            EXPECT_GE(handed[i], 100000) << "call " << i;
            EXPECT_LT(handed[i], 100000 + interval) << "call " << i;
            previous = calls[i];
        }
    }
}

// The stepped clock: each frame moves the engine's clock on by the interval, however long the frame
// took, so a run's timers and animations depend on its frames alone.
class SteppedFrameLoopTest : public FrameLoopTest {
protected:
    void SetUp() override {
        options.steppedClock = true;
        FrameLoopTest::SetUp();
    }
};

TEST_F(SteppedFrameLoopTest, EachFrameMovesTheClockByTheInterval) {
    eng().setFrameInterval(Engine::kDeviceFrameIntervalMicros);
    work = {200, 200, 40000, 200, 90000, 200};
    pumpFrames(6);
    EXPECT_EQ(gaps(), (std::vector<int64_t>(5, Engine::kDeviceFrameIntervalMicros)));
}

// What the pump's real wait saw on each descriptor, as a poller asks it before a read: quiet only
// for a frame that follows a wait which found nothing on that descriptor.
class PumpWaitTest : public rpg::test::EngineTest {};

TEST_F(PumpWaitTest, APollerLearnsWhetherTheWaitSawItsDescriptorQuiet) {
    Engine& eng = this->eng();
    eng.setFrameInterval(0);
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    eng.addWaitSource([&](std::vector<pollfd>& fds, int&) { fds.push_back(pollfd{ends[0], POLLIN, 0}); });
    std::vector<int> seen;  // 1 quiet, 0 not
    eng.addPoller([&] { seen.push_back(eng.waitFoundQuiet(ends[0]) ? 1 : 0); });
    auto pumpOne = [&] {
        uint64_t end = eng.frameCount() + 1;
        ASSERT_TRUE(eng.pumpUntil([&] { return eng.frameCount() >= end; }, rpg::test::kWaitMs));
    };
    pumpOne();
    ASSERT_EQ(::write(ends[1], "x", 1), 1);
    pumpOne();
    // A frame run directly follows no wait: the poller must look for itself.
    eng.frame();
    char c;
    ASSERT_EQ(::read(ends[0], &c, 1), 1);
    pumpOne();
    EXPECT_EQ(seen, (std::vector<int>{1, 0, 0, 1}));
    // A descriptor the wait did not watch is never reported quiet.
    EXPECT_FALSE(eng.waitFoundQuiet(ends[1]));
    ::close(ends[0]);
    ::close(ends[1]);
}

}  // namespace
}  // namespace rpg::engine
