#pragma once
#include <cstdint>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "launch/framework/Callback.h"
#include "launch/framework/Class.h"

namespace rpg {

// A timer handler: called with its owner and the milliseconds since its previous call.
using TimerHandler = Callback<double>;

TimerHandler makeTimerHandler(std::function<void(Object*, double)> fn);

// Owned millisecond timers over the engine scheduler. An id is the scheduler entry id; 0 is no id.
class Timer : public Object {
    RPG_CLASS(Timer)
public:
    // The owner first, beside the handler's invoker: a call reads the slot's first 32 bytes.
    struct Slot {
        Object* obj = nullptr;
        TimerHandler functionRef;
    };

    void init(Args&);
    void destory();

    // `delay` is the period in milliseconds (0: every frame); `isRunFirst` calls the handler once at
    // once with 0. The same handler and owner twice is a programming error and raises.
    int setTimer(const TimerHandler& functionRef, Object* obj, double delay, bool isRunFirst = false);
    // Stops a running timer; an id that is not running raises.
    void killTimer(int id);
    bool isRunning(int id) const { return timerList.count(id) != 0; }
    // Whether the handler and owner have a running timer (a second tap can be ignored with it).
    bool hasTimer(const TimerHandler& functionRef, Object* obj) const;

    std::map<int, Slot> timerList;

private:
    void forget(int id, Object* obj);

    // One copy of each member or plain function handler ever timed, for the scheduler's entries to
    // call through: a frame's calls then read the entry, the shared handler and the owner, not the
    // timer's slot. Such handlers are as many as the program's functions, so they are kept.
    const TimerHandler* sharedHandler(const TimerHandler& functionRef);
    struct HandlerHash {
        size_t operator()(const TimerHandler& h) const { return h.hash(); }
    };
    std::unordered_set<TimerHandler, HandlerHash> handlers_;  // a set's elements never move

    // The ids of each owner's running timers, so a set, a kill and a freed owner look at that
    // owner's timers only.
    std::unordered_multimap<Object*, int> byOwner_;
    int goneListener_ = 0;
};

// A stopwatch over the platform's time counter.
class Clock : public Object {
    RPG_CLASS(Clock)
public:
    void init(Args&);
    void begin();
    void stop();
    int64_t getInterval() const { return stopTime - startTime; }
    int64_t getCurCpuTimeByMilliSeconds() const;
    int64_t getCurCpuTimeBySeconds() const { return getCurCpuTimeByMilliSeconds() / 1000; }
    // The device's calendar time in seconds since the epoch.
    int64_t getDataTimeBySeconds() const;

    int64_t startTime = 0;
    int64_t stopTime = 0;
};

int64_t GetCurMillSec();

// Defines Timer and Clock (the module "framework/timer").
void loadTimerModule();

}  // namespace rpg
