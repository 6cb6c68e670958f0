#include "engine/Scheduler.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iterator>

#include "engine/Clock.h"

#include "engine/Boundary.h"

namespace rpg::engine {

int64_t SteadyClock::nowMicros() const { return wallMicros(); }

int64_t wallMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

namespace {
// The heap keeps the entry due first at its front.
constexpr auto laterDue = [](const auto& a, const auto& b) { return a.at > b.at; };
constexpr auto earlierId = [](const auto& a, const auto& b) { return a.id < b.id; };
// A few stale references are cheaper to skip than to sweep.
constexpr size_t kStaleSlack = 64;
}  // namespace

int Scheduler::schedule(Callback callback, double intervalSeconds, bool paused) {
    int id = nextId_++;
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Entry& e = slots_[slot];
    e.callback = std::move(callback);
    double micros = intervalSeconds > 0 && std::isfinite(intervalSeconds) ? intervalSeconds * 1e6 : 0;
    e.intervalMicros = micros > 9e18 ? INT64_MAX : static_cast<int64_t>(std::llround(micros));
    e.lastCall = now_;
    // An entry made inside a frame (a poll handler's as well as a tick's) waits for the next frame.
    e.waitFrame = inFrame_ ? frame_ + 1 : 0;
    e.id = id;
    e.paused = paused;
    byId_.push_back({id, slot});
    ++live_;
    if (e.intervalMicros == 0) everyFrame_.push_back({id, slot});
    else pushDue(e, {id, slot});
    return id;
}

void Scheduler::pushDue(const Entry& e, Ref r) {
    bool never = e.lastCall > 0 && e.intervalMicros > INT64_MAX - e.lastCall;
    int64_t at = never ? INT64_MAX : e.lastCall + e.intervalMicros;
    periodic_.push_back({at, r});
    std::push_heap(periodic_.begin(), periodic_.end(), laterDue);
}

const Scheduler::Ref* Scheduler::find(int id) const {
    auto it = std::lower_bound(byId_.begin(), byId_.end(), id, [](const Ref& r, int want) { return r.id < want; });
    return it != byId_.end() && it->id == id && holds(*it) ? &*it : nullptr;
}

void Scheduler::unschedule(int id) {
    const Ref* r = find(id);
    if (!r) return;
    uint32_t slot = r->slot;
    Entry& e = slots_[slot];
    e.id = 0;
    --live_;
    ++staleById_;
    ++(e.intervalMicros == 0 ? staleEveryFrame_ : stalePeriodic_);
    // The callback may be the one running now (an entry that unschedules itself): it lives until
    // the calls of the frame end.
    if (running_) heldSlots_.push_back(slot);
    else release(slot);
    dropStale();
}

void Scheduler::release(uint32_t slot) {
    // Moved out first: its captures' destructors may schedule or unschedule.
    Callback gone = std::move(slots_[slot].callback);
    slots_[slot].callback = nullptr;
    freeSlots_.push_back(slot);
}

void Scheduler::dropStale() {
    // The frame's walk reads the lists by position while calls run.
    if (running_) return;
    if (staleById_ > kStaleSlack && staleById_ * 2 > byId_.size()) {
        byId_.erase(std::remove_if(byId_.begin(), byId_.end(), [this](const Ref& r) { return !holds(r); }),
                    byId_.end());
        staleById_ = 0;
    }
    if (staleEveryFrame_ > kStaleSlack && staleEveryFrame_ * 2 > everyFrame_.size()) {
        everyFrame_.erase(std::remove_if(everyFrame_.begin(), everyFrame_.end(),
                                         [this](const Ref& r) { return !holds(r); }),
                          everyFrame_.end());
        staleEveryFrame_ = 0;
    }
    if (stalePeriodic_ > kStaleSlack && stalePeriodic_ * 2 > periodic_.size()) {
        periodic_.erase(std::remove_if(periodic_.begin(), periodic_.end(),
                                       [this](const Due& d) { return !holds(d.ref); }),
                        periodic_.end());
        std::make_heap(periodic_.begin(), periodic_.end(), laterDue);
        stalePeriodic_ = 0;
    }
}

void Scheduler::setPaused(int id, bool paused) {
    if (const Ref* r = find(id)) slots_[r->slot].paused = paused;
}

void Scheduler::beginFrame(int64_t nowMicros) {
    if (nowMicros > now_) now_ = nowMicros;
    ++frame_;
    inFrame_ = true;
}

void Scheduler::update(int64_t nowMicros) {
    if (!inFrame_) beginFrame(nowMicros);
    else if (nowMicros > now_) now_ = nowMicros;
    // The frame's calls are fixed before the first one: the every-frame entries standing now and the
    // entries whose time has come, taken together in id order.
    std::vector<Ref> popped;
    popped.swap(popped_);
    popped.clear();
    while (!periodic_.empty() && periodic_.front().at <= now_) {
        std::pop_heap(periodic_.begin(), periodic_.end(), laterDue);
        Ref r = periodic_.back().ref;
        periodic_.pop_back();
        if (holds(r)) popped.push_back(r);
        else if (stalePeriodic_) --stalePeriodic_;
    }
    std::sort(popped.begin(), popped.end(), earlierId);
    const size_t everyCount = everyFrame_.size();
    ++running_;
    for (size_t i = 0, j = 0; i < everyCount || j < popped.size();) {
        bool fromEvery = j == popped.size() || (i < everyCount && everyFrame_[i].id < popped[j].id);
        run(fromEvery ? everyFrame_[i++] : popped[j++]);
    }
    --running_;
    popped_.swap(popped);
    if (!running_) {
        std::vector<uint32_t> held;
        held.swap(heldSlots_);
        for (uint32_t slot : held) release(slot);
        dropStale();
    }
    inFrame_ = false;
}

void Scheduler::run(Ref r) {
    // Looked at again before its call: an earlier call may have unscheduled or paused it.
    if (!holds(r)) return;
    Entry& e = slots_[r.slot];
    bool periodic = e.intervalMicros != 0;
    int64_t elapsed = now_ - e.lastCall;
    if (e.paused || frame_ < e.waitFrame || elapsed < e.intervalMicros) {
        if (periodic) pushDue(e, r);
        return;
    }
    e.lastCall = now_;
    callbackBoundary("Scheduler.update", [&] { e.callback(static_cast<double>(elapsed) / 1e6); });
    if (periodic && holds(r)) pushDue(e, r);
}

}  // namespace rpg::engine
