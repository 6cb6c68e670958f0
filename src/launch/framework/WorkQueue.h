#pragma once
#include <functional>
#include <optional>
#include <string>

#include "core/Value.h"
#include "launch/framework/Class.h"
#include "launch/framework/Queue.h"

namespace rpg {

// One piece of work run by a work queue.
class WorkUnit : public Object {
    RPG_CLASS(WorkUnit)
public:
    virtual void onExcute();
    // A text naming the unit; the class name unless a unit says better.
    virtual std::string description();
};

// A unit that calls a function with the data it was made with.
class ClosureWorkUnit : public WorkUnit {
    RPG_CLASS(ClosureWorkUnit)
public:
    void onExcute() override;
    std::string description() override;

    std::function<void(const Value&)> closureFunRef;
    Value data;
    std::optional<std::string> desription;
};

ClosureWorkUnit* createClosureWorkUnit(std::function<void(const Value&)> FunRef, Value data = Value(),
                                       std::optional<std::string> description = std::nullopt);

// Receives a work queue's progress; every hook does nothing unless a derived class defines it.
class WorkQueueCallback : public Object {
    RPG_CLASS(WorkQueueCallback)
public:
    virtual void onBeginWorkQueue(int count);
    // `unit` is null when the queue was empty at the start.
    virtual void onUpdateWorkQueue(WorkUnit* unit, int cur, int all);
    // Never called by the work queue itself.
    virtual void onEndWorkUnit(WorkUnit* unit, int cur);
    virtual void onEndWorkQueue();
};

// Runs its units either at once or `step` per frame, reporting to the callback.
//
// The queue owns the units given to it: a unit is deleted once it has run (or raised), and the
// units still waiting are deleted by clear() and when the queue is deleted. The callback is not
// owned; the queue only refers to it and forgets it when the callback's storage is freed.
//
// Errors: a unit or callback that raises is not caught here, so the error ends the current
// callback (start itself at once, or the scheduler tick in step mode). The unit that raised is off
// the queue and deleted. A step-mode run goes on with the next unit on the next frame, its count
// continuing; a run at once stops, with the units not yet run still waiting.
//
// A queue may be deleted from inside its own callbacks or units (a state whose end callback clears
// the state manager deletes the queue it owns): the step-mode timer is killed before
// onEndWorkQueue is called, and a tick stops as soon as its run is no longer the queue's run.
class WorkQueue : public Object {
    RPG_CLASS(WorkQueue)
public:
    void init(Args&);
    void destory();

    // Takes the unit over.
    void addWorkUnit(WorkUnit* work);
    void setCallback(WorkQueueCallback* callback);
    // Deletes every waiting unit; a step-mode run then ends at its next tick.
    void clear();
    int getWorkUnitCount() const;
    // Whether a step-mode run is going.
    bool isRunning() const { return scheduleEntryID != 0; }
    // Units per step-mode tick; below 1 counts as 1.
    void setProcessStep(int value);
    // Exactly false runs the queue at once; anything else (nil too) in step mode.
    void start(const Value& bByStep = Value());

    Queue mQueue;
    ObjectRef mCallback;
    int scheduleEntryID = 0;
    int step = 1;

private:
    WorkQueueCallback* callback() const;
    WorkUnit* popUnit(bool& none);
    void runUnit(WorkUnit* unit, int cur, int all);
    void onTick(double elapsedMs);
    void endStepRun(int runId);
    void stopTimer();
    void dropWaiting();

    // The step-mode run in progress: the count taken at its start and the units popped so far.
    int runCount_ = 0;
    int runDone_ = 0;
};

// Defines the work-unit, callback and work-queue classes (the module "launch/framework/queue").
void loadQueueModule();

}  // namespace rpg
