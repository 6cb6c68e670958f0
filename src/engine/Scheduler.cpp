#include "engine/Scheduler.h"

#include <chrono>
#include <cmath>

#include "engine/Clock.h"

#include "engine/Boundary.h"

namespace rpg::engine {

int64_t SteadyClock::nowMicros() const { return wallMicros(); }

int64_t wallMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

int Scheduler::schedule(Callback callback, double intervalSeconds, bool paused) {
    int id = nextId_++;
    Entry e;
    e.callback = std::make_shared<const Callback>(std::move(callback));
    double micros = intervalSeconds > 0 && std::isfinite(intervalSeconds) ? intervalSeconds * 1e6 : 0;
    e.intervalMicros = micros > 9e18 ? INT64_MAX : static_cast<int64_t>(std::llround(micros));
    e.lastCall = now_;
    // An entry made inside a frame (a poll handler's as well as a tick's) waits for the next frame.
    e.waitFrame = inFrame_ ? frame_ + 1 : 0;
    e.paused = paused;
    entries_.emplace(id, std::move(e));
    return id;
}

void Scheduler::unschedule(int id) { entries_.erase(id); }

void Scheduler::setPaused(int id, bool paused) {
    auto it = entries_.find(id);
    if (it != entries_.end()) it->second.paused = paused;
}

void Scheduler::beginFrame(int64_t nowMicros) {
    if (nowMicros > now_) now_ = nowMicros;
    ++frame_;
    inFrame_ = true;
}

void Scheduler::update(int64_t nowMicros) {
    if (!inFrame_) beginFrame(nowMicros);
    else if (nowMicros > now_) now_ = nowMicros;
    // Walk the ids as they stand now; each is looked up again before its call, so an entry
    // unscheduled by an earlier call does not run.
    std::vector<int> ids;
    ids.reserve(entries_.size());
    for (auto& [id, e] : entries_) ids.push_back(id);
    for (int id : ids) {
        auto it = entries_.find(id);
        if (it == entries_.end()) continue;
        Entry& e = it->second;
        if (e.paused || frame_ < e.waitFrame) continue;
        int64_t elapsed = now_ - e.lastCall;
        if (elapsed < e.intervalMicros) continue;
        e.lastCall = now_;
        std::shared_ptr<const Callback> callback = e.callback;  // the entry may be unscheduled by its own call
        callbackBoundary("Scheduler.update", [&] { (*callback)(static_cast<double>(elapsed) / 1e6); });
    }
    inFrame_ = false;
}

}  // namespace rpg::engine
