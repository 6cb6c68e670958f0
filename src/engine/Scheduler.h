#pragma once
#include <cstdint>
#include <deque>
#include <functional>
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

    bool holds(const Ref& r) const { return slots_[r.slot].id == r.id; }
    const Ref* find(int id) const;
    void run(Ref r);
    void pushDue(const Entry& e, Ref r);
    void release(uint32_t slot);
    void dropStale();

    // Entries by slot. A deque keeps each entry in place while new ones are added, so a running
    // callback is never moved; the slot of an entry unscheduled while calls run is kept until they end.
    std::deque<Entry> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<uint32_t> heldSlots_;
    // Every entry's place in id order (ids only grow, so appending keeps it), for the calls by id.
    std::vector<Ref> byId_;
    size_t live_ = 0;
    // Entries of interval 0, due on every frame, in id order (ids only grow, so appending keeps it).
    std::vector<Ref> everyFrame_;
    // Entries with an interval, as a heap on the time they are next due.
    std::vector<Due> periodic_;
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
