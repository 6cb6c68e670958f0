/*
 * Runs a WorkQueue both ways it can work: spread over frames by a timer, or at once inside
 * start(false). Units and the callback write into g_trace, while deletions go to g_deleted, so a
 * test can check the order of begin, update, work and end apart from the lifetime of the units.
 * The fixture makes a queue with its callback for each test, and unit() builds units whose work
 * may add more units, throw or delete the queue. In step mode start only reports the beginning;
 * the work happens as frames are stepped.
 */
#include "launch/framework/WorkQueue.h"

#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/ScriptError.h"
#include "launch/framework/Timer.h"
#include "support/FrameworkTest.h"

namespace rpg {
namespace {

using Trace = std::vector<std::string>;
Trace g_trace;
// Kept apart from g_trace so that take() does not discard the deletions.
Trace g_deleted;

// A closure unit that notes when it is deleted.
class TraceUnit : public ClosureWorkUnit {
    RPG_CLASS(TraceUnit)
public:
    void destory() { g_deleted.push_back(description()); }
};

class TraceCallback : public WorkQueueCallback {
    RPG_CLASS(TraceCallback)
public:
    void onBeginWorkQueue(int count) override { g_trace.push_back("begin " + std::to_string(count)); }
    void onUpdateWorkQueue(WorkUnit* unit, int cur, int all) override {
        // The unit is null when an empty queue is started, and is then written as "nil".
        g_trace.push_back("update " + (unit ? unit->description() : std::string("nil")) + " " +
                          std::to_string(cur) + "/" + std::to_string(all));
    }
    void onEndWorkQueue() override {
        g_trace.push_back("end");
        if (atEnd) atEnd();
    }
    // Extra work for the end callback, empty unless a test sets it; it may throw or call back into
    // the queue.
    std::function<void()> atEnd;
};

// A unit that does not define its work.
class LazyUnit : public WorkUnit {
    RPG_CLASS(LazyUnit)
};

class WorkQueueTest : public test::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        TraceUnit::define(ClosureWorkUnit::Class());
        TraceCallback::define(WorkQueueCallback::Class());
        LazyUnit::define(WorkUnit::Class());
        // Tests that expect no error, or count log lines, must see only what they caused
        // themselves.
        log().clearLines();
        g_trace.clear();
        g_deleted.clear();
        queue = WorkQueue::New();
        callback = TraceCallback::New();
        queue->setCallback(callback);
    }
    void TearDown() override {
        // queue is null here after the test whose unit deletes it. The callback does not belong to
        // the queue and is deleted on its own, after the queue that points to it.
        Delete(queue);
        Delete(callback);
        FrameworkTest::TearDown();
    }

    // A unit whose work notes "run <name>" and then does `then`.
    TraceUnit* unit(const std::string& name, std::function<void()> then = {}) {
        TraceUnit* u = TraceUnit::New();
        u->desription = name;
        // Both values are captured by copy, because the closure runs after this function has
        // returned, often some frames later.
        u->closureFunRef = [name, then](const Value&) {
            g_trace.push_back("run " + name);
            if (then) then();
        };
        return u;
    }
    void add(std::initializer_list<const char*> names) {
        for (const char* n : names) queue->addWorkUnit(unit(n));
    }
    // Leaves the trace empty, so the next check sees only what happened since this one.
    Trace take() { return std::exchange(g_trace, {}); }
    void frame() { frames(1, 16); }

    WorkQueue* queue = nullptr;
    TraceCallback* callback = nullptr;
};

TEST_F(WorkQueueTest, StepModeRunsOneUnitPerFrameAndEndsOnTheFrameAfterTheLast) {
    queue->setProcessStep(0);  // counts as 1
    EXPECT_EQ(queue->step, 1);
    add({"a", "b", "c"});
    queue->start();
    EXPECT_EQ(take(), Trace{"begin 3"});
    EXPECT_TRUE(queue->isRunning());
    EXPECT_NE(queue->scheduleEntryID, 0);

    frame();
    EXPECT_EQ(take(), (Trace{"update a 1/3", "run a"}));
    frame();
    EXPECT_EQ(take(), (Trace{"update b 2/3", "run b"}));
    frame();
    EXPECT_EQ(take(), (Trace{"update c 3/3", "run c"}));
    EXPECT_TRUE(queue->isRunning());
    // With a step of 1 the third tick is used up by "c"; only the fourth finds the queue empty and
    // reports the end.
    frame();
    EXPECT_EQ(take(), Trace{"end"});
    EXPECT_FALSE(queue->isRunning());
    EXPECT_EQ(queue->scheduleEntryID, 0);
    frame();
    EXPECT_TRUE(take().empty());

    // Each unit is deleted once it has run.
    EXPECT_EQ(g_deleted, (Trace{"a", "b", "c"}));
}

TEST_F(WorkQueueTest, StepTwoRunsTwoPerFrameAndEndsInTheTickThatFindsTheQueueEmpty) {
    queue->setProcessStep(2);
    add({"a", "b", "c", "d", "e"});
    queue->start(true);
    take();
    frame();
    EXPECT_EQ(take(), (Trace{"update a 1/5", "run a", "update b 2/5", "run b"}));
    frame();
    EXPECT_EQ(take(), (Trace{"update c 3/5", "run c", "update d 4/5", "run d"}));
    frame();
    // The second slot of this tick finds nothing to run, so the end comes in the same frame. With
    // four units it would come in the frame after the last one.
    EXPECT_EQ(take(), (Trace{"update e 5/5", "run e", "end"}));
    EXPECT_FALSE(queue->isRunning());
}

TEST_F(WorkQueueTest, AtOnceMakesTheSameCallsInsideStart) {
    add({"a", "b", "c"});
    const uint64_t before = eng().frameCount();
    queue->start(false);
    // No frame passed, so the whole run took place inside start.
    EXPECT_EQ(eng().frameCount(), before);
    EXPECT_EQ(take(), (Trace{"begin 3", "update a 1/3", "run a", "update b 2/3", "run b", "update c 3/3", "run c",
                             "end"}));
    EXPECT_FALSE(queue->isRunning());
    EXPECT_EQ(queue->getWorkUnitCount(), 0);
}

TEST_F(WorkQueueTest, AtOnceWithoutCallbackRunsEverythingAndReportsNothing) {
    queue->setCallback(nullptr);
    add({"a", "b"});
    queue->start(false);
    EXPECT_EQ(take(), (Trace{"run a", "run b"}));
}

TEST_F(WorkQueueTest, AtOnceAUnitAddedByAUnitIsTheLastPopAndNoEndIsReported) {
    queue->addWorkUnit(unit("a"));
    // An at-once run makes one pop more than the count it began with, 2 + 1 = 3, and the end is
    // reported when that last pop finds nothing. Here it finds "added", shown as 3/2, so no end
    // follows and "left" stays waiting.
    queue->addWorkUnit(unit("b", [this] {
        queue->addWorkUnit(unit("added"));
        queue->addWorkUnit(unit("left"));
    }));
    queue->start(false);
    EXPECT_EQ(take(), (Trace{"begin 2", "update a 1/2", "run a", "update b 2/2", "run b", "update added 3/2",
                             "run added"}));
    EXPECT_EQ(queue->getWorkUnitCount(), 1);
}

TEST_F(WorkQueueTest, StepModeRunsUnitsAddedDuringTheRunWithTheCountOfTheStart) {
    queue->addWorkUnit(unit("a", [this] { queue->addWorkUnit(unit("added")); }));
    queue->start();
    take();
    frames(3, 16);
    // The total is fixed at start while the position goes on counting, so a unit added later shows
    // as 2/1.
    EXPECT_EQ(take(), (Trace{"update a 1/1", "run a", "update added 2/1", "run added", "end"}));
}

TEST_F(WorkQueueTest, AnEmptyQueueReportsBeginUpdateAndEndAtOnce) {
    // Needs no reset here, since the guards around the test put GAME_DEBUG back.
    GAME_DEBUG = true;
    queue->start();
    // All three calls come from inside start, before any frame is stepped.
    EXPECT_EQ(take(), (Trace{"begin 0", "update nil 0/0", "end"}));
    EXPECT_TRUE(log().contains(engine::LogLevel::Warning, "WorkQueue.start Queue_size == 0"));
    EXPECT_FALSE(queue->isRunning());
}

TEST_F(WorkQueueTest, AStartDuringARunIsRefusedAlsoFromTheEndCallback) {
    add({"a"});
    queue->start();
    queue->start(false);
    EXPECT_TRUE(log().contains(engine::LogLevel::Error, "WorkQueue.start already running"));
    log().clearLines();
    callback->atEnd = [this] {
        // The run still counts as running while its end callback is called, so a restart from
        // there is refused and "late" stays waiting.
        EXPECT_TRUE(queue->isRunning());
        queue->addWorkUnit(unit("late"));
        queue->start();
    };
    frames(3, 16);
    EXPECT_EQ(take(), (Trace{"begin 1", "update a 1/1", "run a", "end"}));
    EXPECT_EQ(log().count("WorkQueue.start already running"), 1u);
    EXPECT_EQ(queue->getWorkUnitCount(), 1);
}

TEST_F(WorkQueueTest, UnitsWithoutWorkLogAndTheQueueGoesOn) {
    queue->addWorkUnit(LazyUnit::New());
    add({"b"});
    queue->start(false);
    // The base class's work only logs an error and does not throw, so "b" still runs. With no name
    // given, the description is the class name.
    EXPECT_EQ(take(), (Trace{"begin 2", "update LazyUnit 1/2", "update b 2/2", "run b", "end"}));
    EXPECT_TRUE(log().contains(engine::LogLevel::Error, "WorkUnit.onExcute implement me!"));
}

TEST_F(WorkQueueTest, ClosureUnitsCallTheirFunctionWithTheirData) {
    Value seen;
    ClosureWorkUnit* named = createClosureWorkUnit([&](const Value& d) { seen = d; }, 42, "load");
    ClosureWorkUnit* unnamed = createClosureWorkUnit([](const Value&) {});
    EXPECT_EQ(named->description(), "load");
    EXPECT_EQ(unnamed->description(), "ClosureWorkUnit");
    LazyUnit* lazy = LazyUnit::New();
    EXPECT_EQ(lazy->description(), "LazyUnit");
    named->onExcute();
    EXPECT_EQ(seen, Value(42));
    // These units were never added to a queue, so the test has to delete them itself.
    for (WorkUnit* u : std::initializer_list<WorkUnit*>{named, unnamed, lazy}) Delete(u);
}

// A raising unit ends its tick; it is off the queue and deleted, and the run goes on next frame.
TEST_F(WorkQueueTest, StepModeGoesOnAfterAUnitRaises) {
    queue->setProcessStep(2);
    queue->addWorkUnit(unit("bad", [] { throw ScriptError("unit failed"); }));
    add({"b", "c"});
    queue->start();
    take();
    frame();
    // The step allows two units, but the exception leaves the tick before "b" gets its turn.
    EXPECT_EQ(take(), (Trace{"update bad 1/3", "run bad"}));
    EXPECT_TRUE(logged("unit failed"));
    EXPECT_EQ(g_deleted, Trace{"bad"});
    EXPECT_EQ(queue->getWorkUnitCount(), 2);
    EXPECT_TRUE(queue->isRunning());
    // The first frame runs "b" and "c", the second finds the queue empty. The failed unit keeps
    // its place in the count, so "b" is 2/3.
    frames(2, 16);
    EXPECT_EQ(take(), (Trace{"update b 2/3", "run b", "update c 3/3", "run c", "end"}));
}

// At once the error leaves start; the units not yet run are still waiting.
TEST_F(WorkQueueTest, AtOnceStopsWhereAUnitRaises) {
    add({"a"});
    queue->addWorkUnit(unit("bad", [] { throw ScriptError("unit failed"); }));
    add({"c"});
    EXPECT_THROW(queue->start(false), ScriptError);
    // The failed unit is deleted even though its exception passes out of start.
    EXPECT_EQ(g_deleted, (Trace{"a", "bad"}));
    EXPECT_EQ(queue->getWorkUnitCount(), 1);
    take();
    // Accepted as a fresh run, so the error did not leave the queue marked as running; the count
    // starts again from the one unit left.
    queue->start(false);
    EXPECT_EQ(take(), (Trace{"begin 1", "update c 1/1", "run c", "end"}));
}

TEST_F(WorkQueueTest, ARaisingEndCallbackStillEndsTheRun) {
    add({"a"});
    callback->atEnd = [] { throw ScriptError("end failed"); };
    queue->start();
    // Read before the run ends, because the queue sets its own copy back to 0 when it is done.
    const int timer = queue->scheduleEntryID;
    frames(2, 16);
    EXPECT_TRUE(logged("end failed"));
    EXPECT_FALSE(queue->isRunning());
    EXPECT_FALSE(Timer::getInstance()->isRunning(timer));
    take();
    add({"b"});
    // Removed so that the second run can end without throwing.
    callback->atEnd = nullptr;
    queue->start(false);
    EXPECT_EQ(take(), (Trace{"begin 1", "update b 1/1", "run b", "end"}));
}

TEST_F(WorkQueueTest, ClearDeletesTheWaitingUnitsAndTheRunEndsAtItsNextTick) {
    add({"a", "b", "c"});
    queue->start();
    frame();
    queue->clear();
    EXPECT_EQ(queue->getWorkUnitCount(), 0);
    // "a" was deleted after it ran in the first frame, "b" and "c" by clear.
    EXPECT_EQ(g_deleted, (Trace{"a", "b", "c"}));
    take();
    frame();
    // clear itself reports nothing and leaves the timer set; the next tick finds no units and ends
    // the run in the usual way.
    EXPECT_EQ(take(), Trace{"end"});
    EXPECT_FALSE(queue->isRunning());
}

// A unit that deletes its own queue ends the tick: the next unit of the same tick does not run.
TEST_F(WorkQueueTest, AQueueDeletedByItsUnitStopsAndKillsItsTimer) {
    queue->setProcessStep(2);
    // The fixture's pointer is set to null before the delete, so TearDown does not delete the
    // queue a second time.
    queue->addWorkUnit(unit("killer", [this] { Delete(std::exchange(queue, nullptr)); }));
    add({"spared"});
    queue->start();
    const int timer = queue->scheduleEntryID;
    take();
    frames(2, 16);
    EXPECT_EQ(take(), (Trace{"update killer 1/2", "run killer"}));
    // The waiting unit goes with the queue, while "killer" is deleted only after its work has
    // returned, since it is still running when the queue goes. No end is reported.
    EXPECT_EQ(g_deleted, (Trace{"spared", "killer"}));
    EXPECT_FALSE(Timer::getInstance()->isRunning(timer));
    EXPECT_FALSE(log().contains(engine::LogLevel::Error, ""));
}

}  // namespace
}  // namespace rpg
