#include "launch/framework/WorkQueue.h"

#include <utility>

#include "launch/framework/Log.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
// Runs `work`, then `cleanup`, also when `work` raises: the error still ends the current callback,
// but the queue is left as if the step had finished.
template <class Work, class Cleanup>
void runThenCleanUp(Work&& work, Cleanup&& cleanup) {
    try {
        work();
    } catch (...) {
        cleanup();
        throw;
    }
    cleanup();
}

void killTimerIfRunning(int id) {
    if (!id) return;
    Timer* timer = Timer::getInstance();
    if (timer->isRunning(id)) timer->killTimer(id);
}
}  // namespace

void WorkUnit::onExcute() { Log::Error("WorkUnit.onExcute implement me!"); }

std::string WorkUnit::description() { return classname(); }

void ClosureWorkUnit::onExcute() {
    if (!closureFunRef) {
        Log::Error("ClosureWorkUnit.onExcute closureFunRef is nil");
        Log::raise("ClosureWorkUnit.onExcute closureFunRef is nil");
    }
    closureFunRef(data);
}

std::string ClosureWorkUnit::description() { return desription ? *desription : classname(); }

ClosureWorkUnit* createClosureWorkUnit(std::function<void(const Value&)> FunRef, Value data,
                                       std::optional<std::string> description) {
    ClosureWorkUnit* unit = ClosureWorkUnit::New();
    unit->closureFunRef = std::move(FunRef);
    unit->data = std::move(data);
    unit->desription = std::move(description);
    return unit;
}

void WorkQueueCallback::onBeginWorkQueue(int) {}
void WorkQueueCallback::onUpdateWorkQueue(WorkUnit*, int, int) {}
void WorkQueueCallback::onEndWorkUnit(WorkUnit*, int) {}
void WorkQueueCallback::onEndWorkQueue() {}

void WorkQueue::init(Args&) {
    mQueue = Queue_new();
    mCallback = ObjectRef();
    scheduleEntryID = 0;
    step = 1;
}

void WorkQueue::destory() {
    stopTimer();
    dropWaiting();
    mCallback = ObjectRef();
}

void WorkQueue::addWorkUnit(WorkUnit* work) { Queue_push_last(&mQueue, Value(static_cast<Object*>(work))); }

void WorkQueue::setCallback(WorkQueueCallback* callback) { mCallback = ObjectRef(callback); }

void WorkQueue::clear() { dropWaiting(); }

void WorkQueue::dropWaiting() {
    Queue waiting = std::exchange(mQueue, Queue_new());
    for (int64_t p = waiting.first; p <= waiting.last; ++p) Delete(waiting.at(p).object());
}

int WorkQueue::getWorkUnitCount() const { return static_cast<int>(Queue_size(&mQueue)); }

void WorkQueue::setProcessStep(int value) { step = value < 1 ? 1 : value; }

WorkQueueCallback* WorkQueue::callback() const { return static_cast<WorkQueueCallback*>(mCallback.get()); }

WorkUnit* WorkQueue::popUnit(bool& none) {
    Value front = Queue_pop_first(&mQueue);
    none = front.isNil();
    return dynamic_cast<WorkUnit*>(front.object());
}

void WorkQueue::runUnit(WorkUnit* unit, int cur, int all) {
    runThenCleanUp(
        [&] {
            if (auto* cb = callback()) cb->onUpdateWorkQueue(unit, cur, all);
            if (unit) unit->onExcute();
        },
        [unit] { Delete(unit); });
}

void WorkQueue::start(const Value& bByStep) {
    if (isRunning()) {
        Log::Error("WorkQueue.start already running");
        return;
    }
    const int count = getWorkUnitCount();
    if (count == 0) {
        Log::Warning("WorkQueue.start Queue_size == 0");
        if (auto* cb = callback()) cb->onBeginWorkQueue(0);
        if (auto* cb = callback()) cb->onUpdateWorkQueue(nullptr, 0, 0);
        if (auto* cb = callback()) cb->onEndWorkQueue();
        return;
    }
    if (auto* cb = callback()) cb->onBeginWorkQueue(count);
    if (bByStep.isBool() && !bByStep.asBool()) {
        // One pop more than the count: a unit added by a unit still runs, and the loop ends there.
        for (int i = 1; i <= count + 1; ++i) {
            bool none = false;
            WorkUnit* unit = popUnit(none);
            if (none) {
                if (auto* cb = callback()) cb->onEndWorkQueue();
                return;
            }
            runUnit(unit, i, count);
        }
        return;
    }
    runCount_ = count;
    runDone_ = 0;
    scheduleEntryID = Timer::getInstance()->setTimer(&WorkQueue::onTick, this, 0);
}

void WorkQueue::onTick(double) {
    // The run this tick belongs to: a unit that deletes or stops the queue ends the tick.
    const int runId = scheduleEntryID;
    for (int n = 0; n < step && scheduleEntryID == runId; ++n) {
        bool none = false;
        WorkUnit* unit = popUnit(none);
        if (none) {
            endStepRun(runId);
            return;
        }
        runUnit(unit, ++runDone_, runCount_);
    }
}

void WorkQueue::endStepRun(int runId) {
    // The timer goes first, so an end callback that deletes this queue (and whatever owns it)
    // leaves no tick behind; the run counts as going until the callback returns, so a start from
    // inside it is refused.
    killTimerIfRunning(runId);
    runThenCleanUp(
        [&] {
            if (auto* cb = callback()) cb->onEndWorkQueue();
        },
        [&] {
            if (scheduleEntryID == runId) scheduleEntryID = 0;
        });
}

void WorkQueue::stopTimer() {
    killTimerIfRunning(scheduleEntryID);
    scheduleEntryID = 0;
}

void loadQueueModule() {
    WorkUnit::define(nullptr);
    ClosureWorkUnit::define(WorkUnit::Class());
    WorkQueueCallback::define(nullptr);
    WorkQueue::define(nullptr);
}

}  // namespace rpg
