#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Object.h"
#include "core/Retire.h"
#include "core/ScriptError.h"
#include "engine/Scheduler.h"
#include "support/EngineTest.h"

namespace rpg::engine {
namespace {

class SchedulerTest : public rpg::test::EngineTest {
protected:
    Scheduler& sched() { return eng().scheduler(); }
    // Schedules an entry that records each elapsed time it is handed, in milliseconds.
    int record(std::vector<double>& calls, double intervalSeconds) {
        return sched().schedule([&calls](double s) { calls.push_back(s * 1000.0); }, intervalSeconds);
    }
};

TEST_F(SchedulerTest, EntryScheduledDuringATickRunsFromTheNextFrame) {
    std::vector<double> inner;
    bool made = false;
    sched().schedule(
        [&](double) {
            if (made) return;
            made = true;
            record(inner, 0);
        },
        0);
    frames(1, 16);
    EXPECT_TRUE(made);
    EXPECT_TRUE(inner.empty());
    frames(2, 16);
    ASSERT_EQ(inner.size(), 2u);
    EXPECT_DOUBLE_EQ(inner[0], 16.0);  // counted from the frame it was made in
}

TEST_F(SchedulerTest, EntryScheduledByAPollHandlerWaitsForTheNextFrameToo) {
    // A socket or HTTP answer handled in the first stage of a frame sets a timer.
    std::vector<double> calls;
    bool made = false;
    int poller = eng().addPoller([&] {
        if (made) return;
        made = true;
        record(calls, 0);
    });
    frames(1, 16);
    EXPECT_TRUE(calls.empty());
    frames(1, 20);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_DOUBLE_EQ(calls[0], 20.0);  // not the 36 ms since the frame before it was made
    eng().removeStage(poller);
}

TEST_F(SchedulerTest, EntryUnscheduledByAnEarlierOneNeverRunsAgain) {
    std::vector<std::string> ran;
    int victim = 0;
    sched().schedule(
        [&](double) {
            ran.push_back("killer");
            sched().unschedule(victim);
        },
        0);
    victim = sched().schedule([&](double) { ran.push_back("victim"); }, 0);
    int self = 0;
    self = sched().schedule(
        [&](double) {
            ran.push_back("self");
            sched().unschedule(self);  // its own call finishes safely
        },
        0);
    frames(3, 16);
    EXPECT_EQ(ran, (std::vector<std::string>{"killer", "self", "killer", "killer"}));
    EXPECT_FALSE(sched().isScheduled(victim));
    EXPECT_FALSE(sched().isScheduled(self));
}

TEST_F(SchedulerTest, ElapsedIsTheTimeSinceThePreviousCallWithoutCatchUp) {
    std::vector<double> second, everyFrame;
    record(second, 1.0);
    record(everyFrame, 0);
    frames(4, 300);  // 1200 ms: the 1 s entry runs once, late
    frames(1, 5000);  // one long frame: one call, not five
    frames(1, 16);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_DOUBLE_EQ(second[0], 1200.0);
    EXPECT_DOUBLE_EQ(second[1], 5000.0);
    EXPECT_EQ(everyFrame, (std::vector<double>{300, 300, 300, 300, 5000, 16}));
}

TEST_F(SchedulerTest, DueEntriesOfAnyIntervalRunInTheOrderTheyWereScheduled) {
    std::vector<std::string> ran;
    auto named = [&](const char* name, double seconds) {
        return sched().schedule([&ran, name](double) { ran.push_back(name); }, seconds);
    };
    named("a.100ms", 0.1);
    named("b.every", 0);
    named("c.30ms", 0.03);
    named("d.every", 0);
    named("e.50ms", 0.05);
    frames(1, 100);  // everything is due
    EXPECT_EQ(ran, (std::vector<std::string>{"a.100ms", "b.every", "c.30ms", "d.every", "e.50ms"}));
    ran.clear();
    frames(1, 40);  // only the 30 ms entry besides the every-frame ones
    EXPECT_EQ(ran, (std::vector<std::string>{"b.every", "c.30ms", "d.every"}));
}

// Entries sharing an interval keep their own times, and entries of many intervals each run at theirs,
// also after the intervals no entry uses any more have been dropped.
TEST_F(SchedulerTest, EntriesOfOneIntervalKeepTheirOwnTimesAndManyIntervalsEachRunAtTheirs) {
    std::vector<std::pair<std::string, int64_t>> ran;
    auto at = [&](const char* name) { return [&ran, name, this](double) { ran.emplace_back(name, eng().nowMicros() / 1000); }; };
    int a = sched().schedule(at("a"), 0.05);
    frames(3, 10);  // t = 30 ms
    int b = sched().schedule(at("b"), 0.05);
    frames(12, 10);  // to t = 150 ms
    EXPECT_EQ(ran, (std::vector<std::pair<std::string, int64_t>>{{"a", 50}, {"b", 80}, {"a", 100}, {"b", 130}, {"a", 150}}));
    sched().unschedule(a);
    sched().unschedule(b);

    // 300 one-shot entries of 300 intervals, made longest first: each runs once, at its own time.
    std::vector<int64_t> due;
    std::vector<int> order;
    int64_t start = eng().nowMicros() / 1000;
    for (int i = 300; i >= 1; --i) {
        auto id = std::make_shared<int>(0);
        *id = sched().schedule(
            [this, i, id, &due, &order, start](double) {
                order.push_back(i);
                due.push_back(eng().nowMicros() / 1000 - start);
                sched().unschedule(*id);
            },
            i * 0.01);
    }
    frames(310, 10);
    ASSERT_EQ(order.size(), 300u);
    for (int i = 0; i < 300; ++i) {
        EXPECT_EQ(order[static_cast<size_t>(i)], i + 1);
        EXPECT_EQ(due[static_cast<size_t>(i)], (i + 1) * 10);
    }
    EXPECT_EQ(sched().size(), 0u);
    ran.clear();
    sched().schedule(at("c"), 0.02);
    frames(4, 10);
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(SchedulerTest, ManyEntriesUnscheduledAndMadeAgainRunOnlyAsTheLiveOnes) {
    // Unscheduled entries are dropped lazily and their storage is used again by newer entries; a
    // stale place must never make a newer entry run twice or an old one run at all.
    std::vector<int> ran;
    auto entry = [&](int n, double seconds) {
        return sched().schedule([&ran, n](double) { ran.push_back(n); }, seconds);
    };
    std::vector<int> gone;
    for (int i = 0; i < 300; ++i) gone.push_back(entry(-1, i % 2 ? 0.01 : 0));
    for (int i = 0; i < 150; ++i) sched().unschedule(gone[i]);
    frames(1, 16);
    for (int i = 150; i < 300; ++i) sched().unschedule(gone[i]);
    ran.clear();
    int every = entry(1, 0), periodic = entry(2, 0.01), late = entry(3, 0.05);
    frames(1, 16);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    sched().unschedule(periodic);
    frames(3, 16);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 1, 1, 1, 3}));
    EXPECT_EQ(sched().size(), 2u);
    EXPECT_TRUE(sched().isScheduled(every) && sched().isScheduled(late));
}

TEST_F(SchedulerTest, PausedEntryWaitsAndThenCountsFromItsLastCall) {
    std::vector<double> calls;
    int id = record(calls, 0);
    sched().setPaused(id, true);
    frames(3, 10);
    EXPECT_TRUE(calls.empty());
    sched().setPaused(id, false);
    frames(1, 10);
    EXPECT_EQ(calls, std::vector<double>{40});
    // An entry with an interval, paused past its time, runs at the first frame after it is resumed.
    std::vector<double> periodic;
    int slow = record(periodic, 0.05);
    sched().setPaused(slow, true);
    frames(8, 10);
    sched().setPaused(slow, false);
    frames(1, 10);
    EXPECT_EQ(periodic, std::vector<double>{90});
}

TEST_F(SchedulerTest, IdsAreNeverReused) {
    std::set<int> seen;
    for (int i = 0; i < 50; ++i) {
        int id = sched().schedule([](double) {}, 0);
        EXPECT_TRUE(seen.insert(id).second) << id;
        sched().unschedule(id);
    }
    sched().unschedule(999999);  // an unknown id is ignored
    EXPECT_EQ(sched().size(), 0u);
}

TEST_F(SchedulerTest, ThrowingEntryIsLoggedAndLaterEntriesStillRun) {
    int later = 0;
    sched().schedule([](double) { throw ScriptError("Timer.setTimer 7 not exsit"); }, 0);
    sched().schedule([](double) { throw std::runtime_error("100% broken"); }, 0);
    sched().schedule([&](double) { ++later; }, 0);
    frames(2, 16);
    EXPECT_EQ(later, 2);
    EXPECT_TRUE(log().contains(LogLevel::Error, "Scheduler.update: Timer.setTimer 7 not exsit"));
    EXPECT_TRUE(log().contains(LogLevel::Error, "Scheduler.update: 100% broken"));
    EXPECT_EQ(log().count("Scheduler.update: Timer.setTimer 7 not exsit"), 2u);
}

struct Noted : Object {
    explicit Noted(bool& freed) : freed(freed) {}
    ~Noted() override { freed = true; }
    bool& freed;
};

TEST_F(SchedulerTest, RetiredStorageOutlivesTheFrameStagesAndIsFreedAtItsEnd) {
    bool freed = false;
    bool aliveInAnimator = false;
    bool retired = false;
    sched().schedule(
        [&](double) {
            if (retired) return;
            retired = true;
            retireObject(new Noted(freed));
        },
        0);
    int animator = eng().addAnimator([&](int64_t) {
        if (retired && !freed) aliveInAnimator = true;
    });
    frames(1, 16);
    EXPECT_TRUE(aliveInAnimator);
    EXPECT_TRUE(freed);
    EXPECT_EQ(retiredCount(), 0u);
    eng().removeStage(animator);
}

TEST_F(SchedulerTest, AnimatorsGetTheFrameDurationAndPollersRunFirst) {
    std::vector<std::string> order;
    std::vector<int64_t> elapsed;
    int a = eng().addAnimator([&](int64_t us) {
        order.push_back("animate");
        elapsed.push_back(us);
    });
    sched().schedule([&](double) { order.push_back("tick"); }, 0);
    int p = eng().addPoller([&] { order.push_back("poll"); });
    frames(1, 25);
    EXPECT_EQ(order, (std::vector<std::string>{"poll", "tick", "animate"}));
    EXPECT_EQ(elapsed, std::vector<int64_t>{25000});
    eng().removeStage(a);
    eng().removeStage(p);
}

TEST_F(SchedulerTest, StageRemovedEarlierInTheFrameDoesNotRunAgain) {
    // A connection closed by a tick stops polling and animating at once.
    std::vector<std::string> ran;
    int poller = 0, animator = 0;
    int remover = eng().addPoller([&] {
        ran.push_back("remover");
        eng().removeStage(poller);
    });
    poller = eng().addPoller([&] { ran.push_back("poller"); });
    sched().schedule([&](double) { eng().removeStage(animator); }, 0);
    animator = eng().addAnimator([&](int64_t) { ran.push_back("animator"); });
    frames(2, 16);
    EXPECT_EQ(ran, (std::vector<std::string>{"remover", "remover"}));
    eng().removeStage(remover);
}

}  // namespace
}  // namespace rpg::engine
