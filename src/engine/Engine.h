#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/LogDevice.h"
#include "engine/Scheduler.h"

struct pollfd;

namespace rpg::engine {

class ConfigStore;
class FileSystem;
class ModuleTable;
class ErrorReporter;
class Profiler;

enum class Platform { Windows, Android, IPhone, IPad, WindowsPhone };
const char* platformName(Platform p);

// The headless engine: one per process (tests make a fresh one with reset()). It owns the clock and
// the services, and drives frames: poll sockets and HTTP transfers, run the scheduler's due entries,
// advance the toolkit's controllers, show the frame (when a display is attached), then free the
// retire list.
class Engine {
public:
    struct Options {
        std::string appDir = ".";      // the application's own (shipped) files
        std::string writableDir;       // empty: the per-user default
        bool manualClock = true;       // tests drive time; the executable asks for the steady clock
        // With the manual clock, the pump advances it by exactly the frame interval each frame
        // instead of the real time that passed, so that what a run shows depends on its frames only.
        bool steppedClock = false;
        bool withProfiler = true;      // a platform may have no profiler
        Platform platform = Platform::Android;
        int frameWidth = 640;
        int frameHeight = 960;
        // The pump's frame interval (see setFrameInterval).
        int64_t frameIntervalMicros = kHeadlessFrameIntervalMicros;
    };

    // A headless frame loop has no display to pace it, so it chooses its own interval: short, so
    // that work spread over many frames (the registration's units) is not stretched out in wall
    // time. A device paces by its display; kDeviceFrameIntervalMicros stands for that.
    static constexpr int64_t kHeadlessFrameIntervalMicros = 1000;
    static constexpr int64_t kDeviceFrameIntervalMicros = 16700;

    // The pump's view of real time: the wall clock and the wait between frames (block in poll on the
    // descriptors, or sleep when there are none, at most `timeoutMicros`). Tests put stand-ins here
    // to see the waits the loop asks for; empty members are the real ones.
    struct LoopTime {
        std::function<int64_t()> now;
        std::function<void(std::vector<pollfd>& fds, int64_t timeoutMicros)> wait;
    };

    static Engine& get();
    // Replaces the process-wide engine by a fresh one.
    static Engine& reset(const Options& options);
    static Engine& reset() { return reset(Options{}); }

    explicit Engine(const Options& options);
    ~Engine();

    Clock& clock() { return *clock_; }
    int64_t nowMicros() const { return clock_->nowMicros(); }
    // The manual clock, or null when the engine runs on the steady clock.
    ManualClock* manualClock() { return manual_; }

    Scheduler& scheduler() { return scheduler_; }
    LogDevice& log() { return log_; }
    ConfigStore& config() { return *config_; }
    FileSystem& files() { return *files_; }
    ModuleTable& modules() { return *modules_; }
    ErrorReporter& reporter() { return *reporter_; }
    // Null when the platform has no profiler.
    Profiler* profiler() { return profiler_.get(); }

    Platform targetPlatform() const { return platform_; }
    void setTargetPlatform(Platform p) { platform_ = p; }
    int frameWidth() const { return frameWidth_; }
    int frameHeight() const { return frameHeight_; }
    void setFrameSize(int w, int h) { frameWidth_ = w, frameHeight_ = h; }
    // The time from the start of one pumped frame to the start of the next: after a frame's work the
    // pump waits only for what remains of it, and a frame that took longer is followed at once. A
    // descriptor that becomes ready ends the wait early. Time-driven behaviour does not depend on
    // it: timers and animators are handed the clock's elapsed time, whatever the frame rate.
    int64_t frameInterval() const { return frameInterval_; }
    void setFrameInterval(int64_t micros) { frameInterval_ = std::max<int64_t>(0, micros); }
    void setLoopTime(LoopTime loopTime) { loopTime_ = std::move(loopTime); }

    // One frame at the clock's current time.
    void frame();
    // Manual clock only: advance by `ms` and run one frame; repeated `count` times.
    void advance(double ms, int count = 1);
    uint64_t frameCount() const { return frames_; }

    // Stage 1 of a frame: hand out what arrived on sockets and transfers.
    int addPoller(std::function<void()> poll);
    // Stage 3: advance controllers by the frame's elapsed microseconds.
    int addAnimator(std::function<void(int64_t elapsedMicros)> animate);
    // Stage 4, after the controllers: show what the frame made (a display draws the screen here).
    int addPresenter(std::function<void()> present);
    // File descriptors that the pump waits on, and the longest wait (ms) a source allows.
    int addWaitSource(std::function<void(std::vector<pollfd>& fds, int& timeoutMs)> source);
    void removeStage(int id);
    // Whether the pump's wait right before this frame watched `fd` and saw nothing happen on it, so
    // that a poller may skip its read. False when this frame followed no such wait (a frame run
    // directly, or a wait stand-in that reports nothing): the poller then looks for itself.
    bool waitFoundQuiet(int fd) const;

    // Runs frames until `done` holds or `wallMs` of real time have passed, one every frame interval,
    // blocking in poll on the wait sources' descriptors between frames. The first frame runs at
    // once. With the manual clock, each frame advances it by the real time that passed (by the frame
    // interval with the stepped clock). Returns
    // whether `done` held.
    bool pumpUntil(const std::function<bool()>& done, int wallMs = 5000);

    // Exit requested by the application.
    void requestExit(int code = 0) { exitRequested_ = true, exitCode_ = code; }
    bool exitRequested() const { return exitRequested_; }
    int exitCode() const { return exitCode_; }

private:
    struct Stage {
        int id;
        std::function<void()> poll;
        std::function<void(int64_t)> animate;
        std::function<void(std::vector<pollfd>&, int&)> wait;
        std::function<void()> present;
    };
    std::unique_ptr<Clock> clock_;
    ManualClock* manual_ = nullptr;
    Scheduler scheduler_;
    LogDevice log_;
    std::unique_ptr<ConfigStore> config_;
    std::unique_ptr<FileSystem> files_;
    std::unique_ptr<ModuleTable> modules_;
    std::unique_ptr<ErrorReporter> reporter_;
    std::unique_ptr<Profiler> profiler_;
    // Shared, so a frame walks a copy of the list without copying the stages' functions.
    std::vector<std::shared_ptr<const Stage>> stages_;
    int nextStage_ = 1;
    Platform platform_;
    int frameWidth_, frameHeight_;
    int64_t frameInterval_;
    bool steppedClock_ = false;
    LoopTime loopTime_;
    int64_t lastFrame_ = 0;
    uint64_t frames_ = 0;
    // The descriptors of the pump's last wait with what it saw on each, and the frame that followed
    // it (0 for none).
    std::vector<pollfd> waited_;
    uint64_t waitedFrame_ = 0;
    bool exitRequested_ = false;
    int exitCode_ = 0;
};

inline Engine& engine() { return Engine::get(); }

// The process-wide source of unique integers (request ids, controller ids, handler identities).
int64_t uniqueId();

}  // namespace rpg::engine
