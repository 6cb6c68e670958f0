#include "launch/framework/Precedure.h"

#include <string>
#include <vector>

#include "core/ScriptError.h"
#include "launch/framework/Timer.h"
#include "launch/framework/WorkQueue.h"
#include "support/FrameworkTest.h"

namespace rpg {
namespace {

using Trace = std::vector<std::string>;
Trace g_trace;

// A state that notes its hooks under its name.
class TraceState : public BasePrecedure {
    RPG_CLASS(TraceState)
public:
    void init(Args& args) { name = args.empty() ? "" : args[0].text(); }
    void destory() { note("destory"); }
    void onActive(int lastId) override { note("active " + std::to_string(lastId)); }
    void onDeactive(int currentId) override { note("deactive " + std::to_string(currentId)); }
    void onX(const Value& args) { note("x " + args.toString()); }

    void note(const std::string& what) { g_trace.push_back(name + " " + what); }
    std::string name;
};

// An end callback that clears the state manager, which deletes the state owning the queue.
class ClearingCallback : public WorkQueueCallback {
    RPG_CLASS(ClearingCallback)
public:
    void onEndWorkQueue() override {
        g_trace.push_back("queue end");
        PrecedureManager::getInstance()->clear();
    }
};

// A state that owns a work queue and the queue's callback, as the launcher's states do.
class QueueState : public TraceState {
    RPG_CLASS(QueueState)
public:
    void init(Args&) {
        mWorkQueue = WorkQueue::New();
        mCallback = ClearingCallback::New();
        mWorkQueue->setCallback(mCallback);
    }
    void destory() {
        Delete(mWorkQueue);
        Delete(mCallback);
    }
    WorkQueue* mWorkQueue = nullptr;
    ClearingCallback* mCallback = nullptr;
};

class PrecedureTest : public test::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        TraceState::define(BasePrecedure::Class());
        ClearingCallback::define(WorkQueueCallback::Class());
        QueueState::define(TraceState::Class());
        log().clearLines();
        g_trace.clear();
        mgr = PrecedureManager::getInstance();
    }
    Trace take() { return std::exchange(g_trace, {}); }
    bool anyError() { return log().contains(engine::LogLevel::Error, ""); }

    PrecedureManager* mgr = nullptr;
};

TEST_F(PrecedureTest, ChangesCallTheHooksAndRememberThePreviousState) {
    EXPECT_EQ(mgr->getCurrentPrecedureId(), -1);
    EXPECT_EQ(mgr->getReadyExitPrecedureId(), -1);
    mgr->changePrecedure(-1);
    EXPECT_TRUE(take().empty());

    auto* a = TraceState::New("A");
    EXPECT_EQ(a->getPrecedureId(), -1);
    mgr->registerPrecedure(19, a);
    EXPECT_EQ(a->getPrecedureId(), 19);
    mgr->changePrecedure(19);
    EXPECT_EQ(take(), Trace{"A active -1"});
    EXPECT_EQ(mgr->getReadyExitPrecedureId(), -1);

    mgr->registerPrecedure(22, TraceState::New("B"));
    mgr->changePrecedure(22);
    EXPECT_EQ(take(), (Trace{"A deactive 22", "B active 19"}));
    EXPECT_EQ(mgr->getCurrentPrecedureId(), 22);
    EXPECT_EQ(mgr->getReadyExitPrecedureId(), 19);

    mgr->changePrecedure(22);
    mgr->changePrecedure(25);
    EXPECT_TRUE(take().empty());
    EXPECT_FALSE(anyError());
    EXPECT_EQ(mgr->getCurrentPrecedureId(), 22);
}

TEST_F(PrecedureTest, ClearLeavesTheCurrentStateDeletesAllAndKeepsThePreviousId) {
    mgr->registerPrecedure(19, TraceState::New("A"));
    mgr->registerPrecedure(22, TraceState::New("B"));
    mgr->changePrecedure(19);
    mgr->changePrecedure(22);
    take();
    mgr->clear();
    EXPECT_EQ(take(), (Trace{"B deactive -1", "A destory", "B destory"}));
    EXPECT_EQ(mgr->getCurrentPrecedureId(), -1);
    EXPECT_TRUE(mgr->mPrecedureList.empty());
    // Still 19 once the deleted states' storage has been freed.
    frames(1, 16);
    EXPECT_EQ(mgr->getReadyExitPrecedureId(), 19);
    mgr->changePrecedure(19);
    EXPECT_TRUE(take().empty());
}

TEST_F(PrecedureTest, TheFirstOfTwoStatesUnderOneIdIsEnteredAndUnregisteringLeavesTheCurrentOne) {
    auto* first = TraceState::New("first");
    mgr->registerPrecedure(20, first);
    mgr->registerPrecedure(20, TraceState::New("second"));
    mgr->changePrecedure(20);
    EXPECT_EQ(take(), Trace{"first active -1"});

    mgr->unRegisterPrecedure(first);
    EXPECT_EQ(mgr->currentPrecedure(), first);
    EXPECT_EQ(mgr->precedureList().size(), 1u);
    // No longer the manager's to delete.
    mgr->clear();
    EXPECT_EQ(take(), (Trace{"first deactive -1", "second destory"}));
    Delete(first);

    EXPECT_THROW(mgr->registerPrecedure(19, nullptr), ScriptError);
}

TEST_F(PrecedureTest, EventsGoToTheHandlerTheCurrentStateRegistered) {
    mgr->onEvent("x", 1);
    EXPECT_TRUE(log().contains(engine::LogLevel::Error, "PrecedureManager.onEvent x  self.mCurrentPrecedure == nil"));
    log().clearLines();

    auto* owner = TraceState::New("o");
    auto* s = TraceState::New("S");
    s->registerEventHandle("x", &TraceState::onX, owner);
    mgr->registerPrecedure(22, s);
    mgr->changePrecedure(22);
    take();

    mgr->onEvent("x", "a");
    mgr->onEvent("y", "a");
    EXPECT_EQ(take(), Trace{"o x a"});
    EXPECT_FALSE(anyError());

    // Registering again replaces the pair; unregistering silences the name.
    s->registerEventHandle("x", &TraceState::onX, s);
    mgr->onEvent("x", 2);
    s->unregisterEventHandle("x");
    mgr->onEvent("x", 3);
    EXPECT_EQ(take(), Trace{"S x 2"});
    Delete(owner);
}

TEST_F(PrecedureTest, ReleasingTheManagerClearsIt) {
    mgr->registerPrecedure(19, TraceState::New("A"));
    mgr->changePrecedure(19);
    take();
    PrecedureManager::releaseInstance();
    EXPECT_EQ(take(), (Trace{"A deactive -1", "A destory"}));
}

// The launcher's way out of a state: the work queue's end callback clears the manager, which
// deletes the state that owns the queue while the queue's own tick is still on the stack.
TEST_F(PrecedureTest, AWorkQueueMayClearTheManagerThatOwnsItFromItsEndCallback) {
    auto* state = QueueState::New("Q");
    state->mWorkQueue->addWorkUnit(createClosureWorkUnit([](const Value&) { g_trace.push_back("unit"); }));
    state->mWorkQueue->addWorkUnit(createClosureWorkUnit([](const Value&) { g_trace.push_back("unit"); }));
    mgr->registerPrecedure(19, state);
    mgr->changePrecedure(19);
    state->mWorkQueue->start();
    const int timer = state->mWorkQueue->scheduleEntryID;
    take();

    frames(3, 16);
    EXPECT_EQ(take(), (Trace{"unit", "unit", "queue end", "Q deactive -1", "Q destory"}));
    EXPECT_EQ(mgr->getCurrentPrecedureId(), -1);
    EXPECT_FALSE(Timer::getInstance()->isRunning(timer));
    // The state and its queue are freed by now; further frames must not reach them.
    frames(3, 16);
    EXPECT_TRUE(take().empty());
    EXPECT_FALSE(anyError());
}

// The same from a unit in the middle of a tick: the rest of that tick is dropped with the queue.
TEST_F(PrecedureTest, AUnitThatClearsTheManagerEndsItsQueuesTick) {
    auto* state = QueueState::New("Q");
    state->mWorkQueue->setProcessStep(2);
    state->mWorkQueue->addWorkUnit(createClosureWorkUnit([](const Value&) {
        g_trace.push_back("clearing");
        PrecedureManager::getInstance()->clear();
    }));
    state->mWorkQueue->addWorkUnit(createClosureWorkUnit([](const Value&) { g_trace.push_back("never"); }));
    mgr->registerPrecedure(19, state);
    mgr->changePrecedure(19);
    state->mWorkQueue->start();
    take();
    frames(3, 16);
    EXPECT_EQ(take(), (Trace{"clearing", "Q deactive -1", "Q destory"}));
    EXPECT_FALSE(anyError());
}

}  // namespace
}  // namespace rpg
