#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace rpg::engine {

// Repeating callbacks with an interval. An entry scheduled during a frame runs from the next frame
// on; an entry unscheduled never runs again, even later in the same frame; each call receives the
// time since the entry's previous call (since it was scheduled, for the first), with no catch-up
// calls. Ids are never reused in a run.
class Scheduler {
public:
    using Callback = std::function<void(double elapsedSeconds)>;

    int schedule(Callback callback, double intervalSeconds, bool paused = false);
    void unschedule(int id);
    void setPaused(int id, bool paused);
    bool isScheduled(int id) const { return entries_.count(id) != 0; }
    size_t size() const { return entries_.size(); }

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
        // Shared, so a call keeps its callback alive even when it unschedules its own entry.
        std::shared_ptr<const Callback> callback;
        int64_t intervalMicros = 0;
        int64_t lastCall = 0;
        uint64_t waitFrame = 0;  // the first frame the entry may run in
        bool paused = false;
    };
    std::map<int, Entry> entries_;
    int nextId_ = 1;
    int64_t now_ = 0;
    uint64_t frame_ = 0;
    bool inFrame_ = false;
};

}  // namespace rpg::engine
