#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace rpg::engine {

// Repeating callbacks with an interval. An entry scheduled during a frame runs from the next frame
// on; an entry unscheduled never runs again, even later in the same frame; each call receives the
// time since the entry's previous call (since it was scheduled, for the first), with no catch-up
// calls. The entries due in a frame run in the order they were scheduled. Ids are never reused in a
// run.
class Scheduler {
public:
    using Callback = std::function<void(double elapsedSeconds)>;

    int schedule(Callback callback, double intervalSeconds, bool paused = false);
    void unschedule(int id);
    void setPaused(int id, bool paused);
    bool isScheduled(int id) const { return find(id) != nullptr; }
    size_t size() const { return live_; }

    // Opens a frame at `nowMicros`: from here until update() ends, a new entry waits for the next
    // frame and counts its time from this frame's time. update() opens the frame itself when the
    // frame loop did not.
    void beginFrame(int64_t nowMicros);
    // Runs every due entry at the time `nowMicros`; each call is a callback boundary.
    void update(int64_t nowMicros);
    // The time the scheduler last ran at (the time new entries count from).
    int64_t now() const { return now_; }
    void setNow(int64_t nowMicros) { now_ = nowMicros; }

private:
    struct Entry {
        Callback callback;
        int64_t intervalMicros = 0;
        int64_t lastCall = 0;
        uint64_t waitFrame = 0;  // the first frame the entry may run in
        int id = 0;              // 0 once unscheduled
        bool paused = false;
    };
    // An entry's place, valid while the slot still holds that id: the queues below drop an
    // unscheduled entry lazily, when they next meet it.
    struct Ref {
        int id;
        uint32_t slot;
    };
    struct Due {
        int64_t at;  // the entry's previous call plus its interval
        Ref ref;
    };

    bool holds(const Ref& r) const { return entryAt(r.slot).id == r.id; }
    const Ref* find(int id) const;
    void run(Ref r);
    void pushDue(const Entry& e, Ref r);
    void release(uint32_t slot);
    void dropStale();

    // Entries by slot, in chunks that never move, so a running callback is never moved while new
    // entries are added; the slot of an entry unscheduled while calls run is kept until they end.
    // The chunks are large so that a frame's walk over entries made one after another reads memory
    // in long runs.
    static constexpr uint32_t kChunkBits = 8;
    Entry& entryAt(uint32_t at) { return chunks_[at >> kChunkBits][at & ((1u << kChunkBits) - 1)]; }
    const Entry& entryAt(uint32_t at) const { return chunks_[at >> kChunkBits][at & ((1u << kChunkBits) - 1)]; }
    std::vector<std::unique_ptr<Entry[]>> chunks_;
    uint32_t slotCount_ = 0;
    std::vector<uint32_t> freeSlots_;
    std::vector<uint32_t> heldSlots_;
    // Every entry's place in id order (ids only grow, so appending keeps it), for the calls by id.
    std::vector<Ref> byId_;
    size_t live_ = 0;
    // Entries of interval 0, due on every frame, in id order (ids only grow, so appending keeps it).
    std::vector<Ref> everyFrame_;
    // Entries with an interval, by interval: the entries of one interval fall due in the order they
    // were last queued, since each is queued at its last call plus that interval, so each lane is a
    // queue kept in due order with no sorting. The lanes with entries queued form a heap on the time
    // their first entry is due. An entry found due but held (paused, or made during that frame) is
    // looked at again on the next frame, as a due entry.
    struct Lane {
        int64_t intervalMicros = 0;
        std::deque<Due> queue;
    };
    void popDue(std::vector<Ref>& into);
    void sweepLanes();
    // The heap order of the lanes: the lane whose first entry is due first at the front.
    auto laneLater() const {
        return [this](uint32_t a, uint32_t b) { return lanes_[a].queue.front().at > lanes_[b].queue.front().at; };
    }
    std::vector<Lane> lanes_;
    std::unordered_map<int64_t, uint32_t> laneOf_;
    std::vector<uint32_t> laneHeap_;  // the lanes with entries queued
    std::vector<Ref> heldDue_;        // due entries that were held, for the next frame
    size_t queuedPeriodic_ = 0;       // references in the lanes and in heldDue_
    size_t staleById_ = 0;
    size_t staleEveryFrame_ = 0;
    size_t stalePeriodic_ = 0;
    // The periodic entries due in the frame; kept to reuse its storage.
    std::vector<Ref> popped_;
    int running_ = 0;
    int nextId_ = 1;
    int64_t now_ = 0;
    uint64_t frame_ = 0;
    bool inFrame_ = false;
};

}  // namespace rpg::engine
