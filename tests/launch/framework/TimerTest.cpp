/*
 * Steps the engine by hand with frames(count, ms) and checks which handlers Timer calls, in what
 * order and with what elapsed time. A Ticker is the usual owner: its onTick appends to the shared
 * g_ticks and then runs an optional action, through which a test kills, sets or deletes things in
 * the middle of a call. start and stop keep the Ticker's timerId in step with its timer, so that
 * its destory knows what to kill. Some tests zero timerId on purpose, to reach the path where an
 * owner is freed while its timer still runs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ScriptError.h"
#include "launch/framework/Timer.h"
#include "support/FrameworkTest.h"

namespace rpg {
namespace {

using engine::LogLevel;

// Equality is exact on ms; tests that allow for rounding compare the field with EXPECT_NEAR
// instead.
struct Tick {
    std::string who;
    double ms;
    bool operator==(const Tick&) const = default;
};
std::vector<Tick> g_ticks;

// GoogleTest finds this through argument-dependent lookup, so a failed comparison shows t@1000
// rather than raw bytes.
void PrintTo(const Tick& t, std::ostream* os) { *os << t.who << "@" << t.ms; }

class Ticker : public Object {
    RPG_CLASS(Ticker)
public:
    void init(Args& args) { name = args.empty() ? "?" : args[0].toString(); }
    void destory() {
        // Zero means that no timer is set. It must be skipped, because killTimer raises for an id
        // that is not running.
        if (timerId) Timer::getInstance()->killTimer(timerId);
        timerId = 0;
    }
    void onTick(double ms) {
        g_ticks.push_back({name, ms});
        // Runs a copy, because the action may assign nullptr to the member or delete this owner;
        // either could destroy the function while it is still running. The tick is noted first, so
        // it is on record even if the action throws.
        if (auto run = action) run();
    }
    void onOther(double ms) { g_ticks.push_back({name + ".other", ms}); }

    std::string name;
    int timerId = 0;
    std::function<void()> action;
};

class TimerTest : public test::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        resetClass("Ticker");
        Ticker::define(nullptr);
        g_ticks.clear();
    }
    void TearDown() override {
        // An owner that a test has already deleted is null here once freed, or retired until then,
        // and must not be deleted twice. This comes before the base TearDown because a Ticker's
        // destory may still call Timer.
        for (const auto& ref : made_)
            if (Object* o = ref.get(); o && !o->isRetired()) Delete(o);
        FrameworkTest::TearDown();
    }
    Ticker* make(const char* name) {
        Ticker* t = Ticker::New(name);
        made_.emplace_back(t);
        return t;
    }
    Timer& timer() { return *Timer::getInstance(); }
    int start(Ticker* t, double delay, bool runFirst = false) {
        // timerId is written only when setTimer returns, so a run-first call still sees the old
        // value, and a setTimer that throws leaves it unchanged.
        return t->timerId = timer().setTimer(&Ticker::onTick, t, delay, runFirst);
    }
    // Clears the id after the kill; otherwise the owner's destory would kill the same timer again
    // and raise.
    void stop(Ticker* t) {
        timer().killTimer(t->timerId);
        t->timerId = 0;
    }

private:
    std::vector<ObjectRef> made_;
};

TEST_F(TimerTest, PeriodicTimerCallsItsOwnerWithTheMeasuredElapsedTime) {
    Ticker* t = make("t");
    int id = start(t, 1000);
    EXPECT_TRUE(timer().isRunning(id));
    // Nine frames of 100 ms make 900 ms, short of the period; the tenth reaches 1000 ms and brings
    // the first call.
    frames(9, 100);
    EXPECT_TRUE(g_ticks.empty());
    frames(1, 100);
    frames(15, 100);  // one more call at 2 s; the 500 ms after it are not yet a period
    ASSERT_EQ(g_ticks.size(), 2u);
    EXPECT_EQ(g_ticks[0].who, "t");
    EXPECT_NEAR(g_ticks[0].ms, 1000.0, 1e-9);
    EXPECT_NEAR(g_ticks[1].ms, 1000.0, 1e-9);
    stop(t);
    frames(30, 100);
    EXPECT_EQ(g_ticks.size(), 2u);
    EXPECT_TRUE(timer().timerList.empty());
}

TEST_F(TimerTest, LateFrameGivesOneCallWithAllItsTimeAndTheNextPeriodCountsFromIt) {
    Ticker* t = make("t");
    start(t, 1000);
    frames(1, 1500);  // a late frame: one and a half periods at once
    EXPECT_EQ(g_ticks, (std::vector<Tick>{{"t", 1500}}));  // one call, no second one to catch up
    // The late call came at 1500 ms, so the next is due at 2500 ms and not at 2000 ms; these
    // frames stop at 2400 ms.
    frames(9, 100);
    EXPECT_EQ(g_ticks.size(), 1u);  // the half period left over is not carried into the next one
    frames(1, 100);
    EXPECT_EQ(g_ticks, (std::vector<Tick>{{"t", 1500}, {"t", 1000}}));
}

TEST_F(TimerTest, RunFirstCallsWithZeroBeforeSetTimerReturns) {
    Ticker* t = make("t");
    bool idKnown = true;
    t->action = [&] { idKnown = t->timerId != 0; };
    start(t, 1000, true);
    EXPECT_EQ(g_ticks, (std::vector<Tick>{{"t", 0.0}}));
    EXPECT_FALSE(idKnown);  // the run-first call has no id yet
    frames(10, 100);
    ASSERT_EQ(g_ticks.size(), 2u);
    EXPECT_NEAR(g_ticks[1].ms, 1000.0, 1e-9);  // counted from when it was set
}

TEST_F(TimerTest, PeriodZeroRunsEveryFrameWithTheFrameDuration) {
    Ticker* t = make("t");
    start(t, 0);
    frames(2, 16);
    frames(1, 33);
    ASSERT_EQ(g_ticks.size(), 3u);
    EXPECT_NEAR(g_ticks[0].ms, 16.0, 1e-9);
    EXPECT_NEAR(g_ticks[1].ms, 16.0, 1e-9);
    EXPECT_NEAR(g_ticks[2].ms, 33.0, 1e-9);
}

TEST_F(TimerTest, PeriodShorterThanAFrameRunsOncePerFrame) {
    Ticker* t = make("t");
    start(t, 5);
    // Ten periods of 5 ms fit into a frame of 50 ms, yet each frame gives one call that carries
    // the whole 50 ms.
    frames(3, 50);
    ASSERT_EQ(g_ticks.size(), 3u);
    EXPECT_NEAR(g_ticks[2].ms, 50.0, 1e-9);
}

TEST_F(TimerTest, TimersAreTheHandlerAndOwnerPair) {
    Ticker *a = make("a"), *b = make("b");
    int first = start(a, 0);
    int second = start(b, 0);
    // The same owner with another handler makes a separate timer. Calls follow the order of
    // setting, so "a.other" comes after "b" and not next to "a".
    int third = timer().setTimer(&Ticker::onOther, a, 0);
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    frames(1, 10);
    EXPECT_EQ(g_ticks, (std::vector<Tick>{{"a", 10}, {"b", 10}, {"a.other", 10}}));
    EXPECT_TRUE(timer().hasTimer(&Ticker::onOther, a));
    EXPECT_FALSE(timer().hasTimer(&Ticker::onOther, b));
}

TEST_F(TimerTest, SamePairSetTwiceLogsAndRaisesAndTheFirstGoesOn) {
    Ticker* t = make("t");
    int id = start(t, 0);
    EXPECT_THROW(timer().setTimer(&Ticker::onTick, t, 0, true), ScriptError);
    EXPECT_TRUE(log().contains(LogLevel::Error, "Timer.setTimer already exsit"));
    EXPECT_TRUE(g_ticks.empty());  // no run-first call either
    EXPECT_EQ(timer().timerList.size(), 1u);
    frames(1, 10);
    EXPECT_EQ(g_ticks.size(), 1u);
    EXPECT_TRUE(timer().isRunning(id));
}

TEST_F(TimerTest, HandlerThatKillsItsTimerIsAOneShot) {
    Ticker* t = make("t");
    t->action = [&] { stop(t); };
    start(t, 100);
    // These frames cover 500 ms, enough for five calls at a period of 100 ms if the kill had no
    // effect.
    frames(10, 50);
    EXPECT_EQ(g_ticks.size(), 1u);
    EXPECT_TRUE(timer().timerList.empty());
}

TEST_F(TimerTest, KillOfAnIdNotRunningLogsTheIdAndRaises) {
    Ticker* t = make("t");
    int id = start(t, 0);
    stop(t);
    EXPECT_THROW(timer().killTimer(id), ScriptError);
    EXPECT_TRUE(log().contains(LogLevel::Error, "Timer.setTimer " + std::to_string(id) + " not exsit"));
    // Id 0 is logged as nil rather than as a number.
    EXPECT_THROW(timer().killTimer(0), ScriptError);
    EXPECT_TRUE(log().contains(LogLevel::Error, "Timer.setTimer nil not exsit"));
    EXPECT_THROW(timer().killTimer(424242), ScriptError);
    EXPECT_TRUE(log().contains(LogLevel::Error, "Timer.setTimer 424242 not exsit"));
}

TEST_F(TimerTest, AfterAKillTheSamePairMayBeSetAgainUnderANewId) {
    Ticker* t = make("t");
    int first = start(t, 0);
    stop(t);
    int second = start(t, 0);
    EXPECT_NE(first, second);  // a stale kill of the first id cannot stop the second timer
    EXPECT_THROW(timer().killTimer(first), ScriptError);
    EXPECT_TRUE(timer().isRunning(second));
}

TEST_F(TimerTest, ThrowingHandlerIsLoggedAndLaterTimersStillRunInThatFrame) {
    Ticker *bad = make("bad"), *good = make("good");
    bad->action = [] { throw ScriptError("bad tick"); };
    int badId = start(bad, 0);
    int goodId = start(good, 0);
    frames(2, 10);
    // The scheduler catches the exception of one handler and goes on to the next, so two frames
    // give two ticks for each owner and two log lines. The timer of a throwing handler stays set.
    EXPECT_EQ(g_ticks, (std::vector<Tick>{{"bad", 10}, {"good", 10}, {"bad", 10}, {"good", 10}}));
    EXPECT_EQ(log().count("Scheduler.update: bad tick"), 2u);
    // The list still holds both, and both can be killed.
    EXPECT_EQ(timer().timerList.size(), 2u);
    timer().killTimer(badId);
    timer().killTimer(goodId);
    // The timers were killed directly and not through stop, so the ids are cleared here to keep
    // the owners' destory from killing them again.
    bad->timerId = good->timerId = 0;
    EXPECT_TRUE(timer().timerList.empty());
    // Timer's own list and the engine's scheduler are separate records, and a kill has to empty
    // both.
    EXPECT_EQ(eng().scheduler().size(), 0u);
}

TEST_F(TimerTest, ThrowingRunFirstCallSchedulesNothing) {
    Ticker* t = make("t");
    t->action = [] { throw ScriptError("first failed"); };
    // The run-first call comes before anything is scheduled, so its exception leaves setTimer with
    // no entry to take back.
    EXPECT_THROW(timer().setTimer(&Ticker::onTick, t, 0, true), ScriptError);
    EXPECT_TRUE(timer().timerList.empty());
    EXPECT_EQ(eng().scheduler().size(), 0u);
}

TEST_F(TimerTest, TimerSetByAHandlerRunsFromTheNextFrameAndAKilledOneNotAgain) {
    Ticker *a = make("a"), *b = make("b"), *c = make("c");
    start(b, 0);
    start(a, 0);  // after b in the list
    // Clears itself first so that it acts once. In the first frame b has already run when a kills
    // it, and c is set too late to run; the second frame calls a and then c.
    a->action = [&] {
        a->action = nullptr;
        start(c, 0);
        stop(b);
    };
    frames(1, 10);
    EXPECT_EQ(g_ticks, (std::vector<Tick>{{"b", 10}, {"a", 10}}));
    g_ticks.clear();
    frames(1, 10);
    EXPECT_EQ(g_ticks, (std::vector<Tick>{{"a", 10}, {"c", 10}}));
}

TEST_F(TimerTest, HandlerKillingALaterTimerOfTheSameFrameStopsIt) {
    Ticker *a = make("a"), *b = make("b");
    start(a, 0);
    start(b, 0);
    // Here the killed timer comes after the running one. Its turn in the current frame has not
    // come yet, and it must be dropped from that frame too, so b never ticks.
    a->action = [&] {
        a->action = nullptr;
        stop(b);
    };
    frames(2, 10);
    EXPECT_EQ(g_ticks, (std::vector<Tick>{{"a", 10}, {"a", 10}}));
}

TEST_F(TimerTest, HandlerThatDeletesItsOwnOwnerEndsSafely) {
    Ticker* t = make("t");
    t->action = [&] {
        Delete(t);  // the destory kills the timer; the storage lives to the end of the frame
        g_ticks.push_back({t->name + " after delete", 0});
    };
    start(t, 0);
    frames(3, 10);
    EXPECT_EQ(g_ticks, (std::vector<Tick>{{"t", 10}, {"t after delete", 0}}));
    // That log line belongs to owners freed with a timer still set; here the destory killed the
    // timer in time.
    EXPECT_FALSE(logged("freed while running"));
}

TEST_F(TimerTest, OwnerFreedWhileItsTimerRunsHasTheTimerKilledWithALogLine) {
    Ticker* t = make("t");
    int id = start(t, 0);
    t->timerId = 0;  // its destory will not kill it
    Delete(t);
    frames(1, 10);  // one more call: the storage is freed at the end of this frame
    frames(2, 10);
    EXPECT_EQ(g_ticks.size(), 1u);
    EXPECT_TRUE(log().contains(LogLevel::Error, "Timer killed timer " + std::to_string(id) + " of Ticker freed while running"));
    EXPECT_FALSE(timer().isRunning(id));
    EXPECT_EQ(eng().scheduler().size(), 0u);
}

TEST_F(TimerTest, OwnerWithSeveralTimersFreedLosesEachOfThemAndNoOtherOwnersTimer) {
    Ticker *t = make("t"), *other = make("other");
    int first = start(t, 0);
    int kept = timer().setTimer(&Ticker::onOther, t, 0);
    // Killing the first and setting the pair again puts the new onTick entry behind onOther, so
    // the list reads t.other, t, other.
    timer().killTimer(first);
    EXPECT_FALSE(timer().hasTimer(&Ticker::onTick, t));
    EXPECT_TRUE(timer().hasTimer(&Ticker::onOther, t));
    int again = start(t, 0);
    start(other, 0);
    t->timerId = 0;  // its destory will not kill them
    Delete(t);
    frames(2, 10);
    EXPECT_EQ(log().count("Timer killed timer " + std::to_string(kept) + " of Ticker freed while running"), 1u);
    EXPECT_EQ(log().count("Timer killed timer " + std::to_string(again) + " of Ticker freed while running"), 1u);
    EXPECT_EQ(timer().timerList.size(), 1u);
    EXPECT_TRUE(timer().hasTimer(&Ticker::onTick, other));
    EXPECT_FALSE(timer().hasTimer(&Ticker::onTick, t));
    // The deleted owner's storage lasts to the end of the first frame, so all three timers fire
    // once. Both of its timers are then killed, and the second frame calls only the other owner.
    EXPECT_EQ(g_ticks, (std::vector<Tick>{{"t.other", 10}, {"t", 10}, {"other", 10}, {"other", 10}}));
}

TEST_F(TimerTest, ClosureAndPlainFunctionHandlers) {
    std::vector<double> seen;
    // The sign shows whether the handler got an owner. With a null owner the values are negated:
    // the run-first 0 becomes -0.0, which compares equal to 0.0, and 20 becomes -20.
    auto handler = makeTimerHandler([&](Object* owner, double ms) { seen.push_back(owner ? ms : -ms); });
    int id = timer().setTimer(handler, nullptr, 0, true);
    frames(1, 20);
    EXPECT_EQ(seen, (std::vector<double>{-0.0, -20.0}));
    timer().killTimer(id);
    // An empty handler raises nothing and schedules nothing; the result is 0, the same value that
    // Ticker uses for no timer.
    EXPECT_EQ(timer().setTimer(TimerHandler(), nullptr, 0), 0);
    EXPECT_TRUE(timer().timerList.empty());
}

// The closure's captures are read after the kill: they must outlive its own timer's entry until the
// call ends (the sanitizers catch a closure freed under its running call).
TEST_F(TimerTest, ClosureThatKillsItsOwnTimerRunsToItsEnd) {
    // Captured by reference because the id is known only after setTimer has returned, by which
    // time the closure already exists.
    int id = 0;
    auto words = std::make_shared<std::vector<std::string>>();
    auto handler = makeTimerHandler([&id, words](Object*, double) {
        Timer::getInstance()->killTimer(id);
        words->push_back("after the kill");
    });
    id = timer().setTimer(handler, nullptr, 50);
    // The third frame, at 60 ms, is the first to reach the 50 ms delay; the two frames after it
    // would be too short for another period anyway.
    frames(5, 20);
    EXPECT_EQ(*words, std::vector<std::string>{"after the kill"});
    EXPECT_FALSE(timer().isRunning(id));
}

TEST_F(TimerTest, ClockReadsTheEngineCounter) {
    Clock* clock = Clock::getInstance();
    EXPECT_EQ(clock->startTime, 0);
    EXPECT_EQ(clock->stopTime, 0);
    frames(1, 2999);
    EXPECT_EQ(clock->getCurCpuTimeByMilliSeconds(), 2999);
    // Whole seconds are cut off and not rounded: 2999 ms gives 2.
    EXPECT_EQ(clock->getCurCpuTimeBySeconds(), 2);
    EXPECT_EQ(GetCurMillSec(), 2999);
    clock->begin();
    frames(1, 250);
    clock->stop();
    // The difference between the counter at begin and at stop, 3249 - 2999 = 250.
    EXPECT_EQ(clock->getInterval(), 250);
    // This value does not come from the stepped counter, which has only reached 3249 ms, so just a
    // lower bound can be checked.
    EXPECT_GT(clock->getDataTimeBySeconds(), 1500000000);
}

}  // namespace
}  // namespace rpg
