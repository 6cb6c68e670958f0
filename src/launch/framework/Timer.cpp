/*
 * Runs repeating millisecond timers on the engine scheduler, with a small clock beside them.
 * Setting a timer schedules a callback and records its id twice: in timerList with its slot, and
 * in byOwner_ under its owner. Killing a timer, freeing its owner or tearing the object down
 * removes the schedule entry and both records. The two maps must hold the same ids, because
 * hasTimer goes from byOwner_ straight into timerList.
 */
#include "launch/framework/Timer.h"

#include <algorithm>
#include <ctime>
#include <vector>

#include "engine/Engine.h"
#include "launch/framework/Log.h"

namespace rpg {

// Takes a new id on each call, so wrapping the same function twice gives handlers with different
// ids.
TimerHandler makeTimerHandler(std::function<void(Object*, double)> fn) {
    return TimerHandler::closure(std::move(fn), engine::uniqueId());
}

void Timer::init(Args&) {
    goneListener_ = addObjectGoneListener([this](Object* gone) {
        auto [from, to] = byOwner_.equal_range(gone);
        if (from == to) return;
        // The ids are copied out and the owner's range erased before the loop, so nothing below
        // depends on iterators into byOwner_.
        std::vector<int> ids;
        for (auto it = from; it != to; ++it) ids.push_back(it->second);
        byOwner_.erase(from, to);
        std::sort(ids.begin(), ids.end());  // killed in the order they were set
        for (int id : ids) {
            Log::Error("Timer killed timer %s of %s freed while running", id, gone->classname());
            engine::engine().scheduler().unschedule(id);
            timerList.erase(id);
        }
    });
}

void Timer::destory() {
    // The listener captures this, so it must not outlive the timer object.
    if (goneListener_) removeObjectGoneListener(goneListener_);
    goneListener_ = 0;
    for (auto& [id, slot] : timerList) engine::engine().scheduler().unschedule(id);
    timerList.clear();
    byOwner_.clear();
}

bool Timer::hasTimer(const TimerHandler& functionRef, Object* obj) const {
    auto [from, to] = byOwner_.equal_range(obj);
    for (auto it = from; it != to; ++it)
        if (timerList.at(it->second).functionRef == functionRef) return true;
    return false;
}

// Gives null for a closure, else the address of the one stored copy, which is inserted on first
// use; the same handler with another owner gets the same address.
const TimerHandler* Timer::sharedHandler(const TimerHandler& functionRef) {
    if (functionRef.isClosure()) return nullptr;
    return &*handlers_.insert(functionRef).first;
}

void Timer::forget(int id, Object* obj) {
    timerList.erase(id);
    auto [from, to] = byOwner_.equal_range(obj);
    for (auto it = from; it != to; ++it) {
        // An owner can have several timers, so only the pair with this id goes, not the whole key.
        if (it->second != id) continue;
        byOwner_.erase(it);
        return;
    }
}

int Timer::setTimer(const TimerHandler& functionRef, Object* obj, double delay, bool isRunFirst) {
    if (hasTimer(functionRef, obj)) {
        Log::Error("Timer.setTimer already exsit");
        Log::raise("Timer.setTimer already exsit");
    }
    if (!functionRef) {
        Log::Error("Timer.setTimer function is null");
        return 0;
    }
    // Runs before the entry exists: during this call isRunning and hasTimer do not know the timer
    // yet.
    if (isRunFirst) functionRef(obj, 0.0);
    engine::Scheduler::Callback call;
    if (const TimerHandler* shared = sharedHandler(functionRef))
        call = [shared, obj](double elapsedSeconds) { (*shared)(obj, elapsedSeconds * 1000.0); };
    else
        // A closure's entry holds a copy of it, which lives on while the scheduler keeps the entry:
        // a closure that kills its own timer runs to its end.
        call = [handler = functionRef, obj](double elapsedSeconds) { handler(obj, elapsedSeconds * 1000.0); };
    // The scheduler counts in seconds: a delay of 500 is passed as 0.5, and an elapsed 0.016
    // reaches the handler as 16.
    int id = engine::engine().scheduler().schedule(std::move(call), delay / 1000.0);
    timerList.emplace(id, Slot{obj, functionRef});
    byOwner_.emplace(obj, id);
    return id;
}

void Timer::killTimer(int id) {
    auto it = timerList.find(id);
    if (it == timerList.end()) {
        std::string text = id ? std::to_string(id) : "nil";
        Log::Error("Timer.setTimer %s not exsit", text);
        Log::raise("Timer.setTimer " + text + " not exsit");
    }
    engine::engine().scheduler().unschedule(id);
    // The owner is passed by value, so it stays usable after forget erases the slot it was read
    // from.
    forget(id, it->second.obj);
}

void Clock::init(Args&) {
    startTime = 0;
    stopTime = 0;
}

void Clock::begin() { startTime = getCurCpuTimeByMilliSeconds(); }
void Clock::stop() { stopTime = getCurCpuTimeByMilliSeconds(); }

// Whole milliseconds, rounded down: 1999 microseconds give 1.
int64_t Clock::getCurCpuTimeByMilliSeconds() const { return engine::engine().nowMicros() / 1000; }

int64_t Clock::getDataTimeBySeconds() const { return static_cast<int64_t>(std::time(nullptr)); }

int64_t GetCurMillSec() { return Clock::getInstance()->getCurCpuTimeByMilliSeconds(); }

void loadTimerModule() {
    Timer::releaseInstance();
    Clock::releaseInstance();
    Timer::define(nullptr);
    Clock::define(nullptr);
}

}  // namespace rpg
