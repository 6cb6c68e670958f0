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
        slot = slotCount_++;
        if ((slot >> kChunkBits) == chunks_.size()) chunks_.push_back(std::make_unique<Entry[]>(1u << kChunkBits));
    }
    Entry& e = entryAt(slot);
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
    ++queuedPeriodic_;
    if (at <= now_) {
        heldDue_.push_back(r);
        return;
    }
    auto [found, made] = laneOf_.try_emplace(e.intervalMicros, static_cast<uint32_t>(lanes_.size()));
    if (made) lanes_.push_back({e.intervalMicros, {}});
    uint32_t lane = found->second;
    auto& queue = lanes_[lane].queue;
    auto laterLane = laneLater();
    if (queue.empty()) {
        queue.push_back({at, r});
        laneHeap_.push_back(lane);
        std::push_heap(laneHeap_.begin(), laneHeap_.end(), laterLane);
    } else if (at >= queue.back().at) {
        queue.push_back({at, r});
    } else {
        // Only a clock set back makes an entry due before one queued earlier: it is put in its place.
        auto place = std::upper_bound(queue.begin(), queue.end(), at, [](int64_t t, const Due& d) { return t < d.at; });
        bool newFront = place == queue.begin();
        queue.insert(place, {at, r});
        if (newFront) std::make_heap(laneHeap_.begin(), laneHeap_.end(), laterLane);
    }
}

// Takes every queued entry whose time has come (and the held ones), unscheduled ones dropped.
void Scheduler::popDue(std::vector<Ref>& into) {
    auto laterLane = laneLater();
    auto take = [&](Ref r) {
        --queuedPeriodic_;
        if (holds(r)) into.push_back(r);
        else if (stalePeriodic_) --stalePeriodic_;
    };
    for (Ref r : heldDue_) take(r);
    heldDue_.clear();
    while (!laneHeap_.empty() && lanes_[laneHeap_.front()].queue.front().at <= now_) {
        std::pop_heap(laneHeap_.begin(), laneHeap_.end(), laterLane);
        auto& queue = lanes_[laneHeap_.back()].queue;
        while (!queue.empty() && queue.front().at <= now_) {
            take(queue.front().ref);
            queue.pop_front();
        }
        if (queue.empty()) laneHeap_.pop_back();
        else std::push_heap(laneHeap_.begin(), laneHeap_.end(), laterLane);
    }
}

// Drops the unscheduled entries' references and the lanes left empty (an interval no entry has any
// more), and builds the lanes' index and heap anew.
void Scheduler::sweepLanes() {
    auto stale = [this](const Ref& r) { return !holds(r); };
    heldDue_.erase(std::remove_if(heldDue_.begin(), heldDue_.end(), stale), heldDue_.end());
    queuedPeriodic_ = heldDue_.size();
    std::vector<Lane> kept;
    for (auto& lane : lanes_) {
        auto& queue = lane.queue;
        queue.erase(std::remove_if(queue.begin(), queue.end(), [&](const Due& d) { return stale(d.ref); }),
                    queue.end());
        queuedPeriodic_ += queue.size();
        if (!queue.empty()) kept.push_back(std::move(lane));
    }
    lanes_ = std::move(kept);
    laneOf_.clear();
    laneHeap_.clear();
    for (uint32_t lane = 0; lane < lanes_.size(); ++lane) {
        laneOf_.emplace(lanes_[lane].intervalMicros, lane);
        laneHeap_.push_back(lane);
    }
    std::make_heap(laneHeap_.begin(), laneHeap_.end(), laneLater());
}

const Scheduler::Ref* Scheduler::find(int id) const {
    auto it = std::lower_bound(byId_.begin(), byId_.end(), id, [](const Ref& r, int want) { return r.id < want; });
    return it != byId_.end() && it->id == id && holds(*it) ? &*it : nullptr;
}

void Scheduler::unschedule(int id) {
    const Ref* r = find(id);
    if (!r) return;
    uint32_t slot = r->slot;
    Entry& e = entryAt(slot);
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
    Callback gone = std::move(entryAt(slot).callback);
    entryAt(slot).callback = nullptr;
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
    size_t emptyLanes = lanes_.size() - laneHeap_.size();
    if ((stalePeriodic_ > kStaleSlack && stalePeriodic_ * 2 > queuedPeriodic_) ||
        (emptyLanes > kStaleSlack && emptyLanes * 2 > lanes_.size())) {
        sweepLanes();
        stalePeriodic_ = 0;
    }
}

void Scheduler::setPaused(int id, bool paused) {
    if (const Ref* r = find(id)) entryAt(r->slot).paused = paused;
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
    popDue(popped);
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
    Entry& e = entryAt(r.slot);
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
