#pragma once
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
// advance the toolkit's controllers, then free the retire list.
class Engine {
public:
    struct Options {
        std::string appDir = ".";      // the application's own (shipped) files
        std::string writableDir;       // empty: the per-user default
        bool manualClock = true;       // tests drive time; the executable asks for the steady clock
        bool withProfiler = true;      // a platform may have no profiler
        Platform platform = Platform::Android;
        int frameWidth = 640;
        int frameHeight = 960;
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

    // One frame at the clock's current time.
    void frame();
    // Manual clock only: advance by `ms` and run one frame; repeated `count` times.
    void advance(double ms, int count = 1);
    uint64_t frameCount() const { return frames_; }

    // Stage 1 of a frame: hand out what arrived on sockets and transfers.
    int addPoller(std::function<void()> poll);
    // Stage 3: advance controllers by the frame's elapsed microseconds.
    int addAnimator(std::function<void(int64_t elapsedMicros)> animate);
    // File descriptors that the pump waits on, and the longest wait (ms) a source allows.
    int addWaitSource(std::function<void(std::vector<pollfd>& fds, int& timeoutMs)> source);
    void removeStage(int id);

    // Runs frames until `done` holds or `wallMs` of real time have passed, blocking in poll on the
    // wait sources between frames (never a fixed sleep). With the manual clock, each frame advances
    // it by the real time that passed. Returns whether `done` held.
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
    std::vector<Stage> stages_;
    int nextStage_ = 1;
    Platform platform_;
    int frameWidth_, frameHeight_;
    int64_t lastFrame_ = 0;
    uint64_t frames_ = 0;
    bool exitRequested_ = false;
    int exitCode_ = 0;
};

inline Engine& engine() { return Engine::get(); }

// The process-wide source of unique integers (request ids, controller ids, handler identities).
int64_t uniqueId();

}  // namespace rpg::engine
