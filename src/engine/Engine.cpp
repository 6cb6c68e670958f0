/*
 * Holds the process-wide engine and drives its frames. The pump collects descriptors and time
 * limits from the wait sources, blocks, moves a manual clock forward and then runs one frame. All
 * stages share one list and differ only in which function member is set: a frame runs the pollers,
 * the scheduler, the animators and the presenters in that order, while wait sources run only in
 * the pump. What a wait saw is kept for the frame right after it, which is what waitFoundQuiet
 * relies on.
 */
#include "engine/Engine.h"

#include <poll.h>

#include <algorithm>
#include <climits>
#include <ctime>

#include "core/Retire.h"
#include "engine/Boundary.h"
#include "engine/ConfigStore.h"
#include "engine/ErrorReporter.h"
#include "engine/FileSystem.h"
#include "engine/ModuleTable.h"

namespace rpg::engine {

namespace {
Engine*& current() {
    static Engine* e = nullptr;
    return e;
}
int64_t g_uniqueId = 0;
}  // namespace

const char* platformName(Platform p) {
    switch (p) {
        case Platform::Windows: return "Windows";
        case Platform::Android: return "Android";
        case Platform::IPhone: return "iPhone";
        case Platform::IPad: return "iPad";
        case Platform::WindowsPhone: return "WindowsPhone";
    }
    return "";
}

int64_t uniqueId() { return ++g_uniqueId; }

Engine& Engine::get() {
    if (!current()) current() = new Engine(Options{});
    return *current();
}

Engine& Engine::reset(const Options& options) {
    // Storage retired under the old engine is freed while it still exists.
    flushRetired();
    // The new engine is installed before the old one is deleted, so a destructor that calls
    // engine() during the delete reaches the new one.
    Engine* old = current();
    current() = new Engine(options);
    delete old;
    return *current();
}

Engine::Engine(const Options& options)
    : platform_(options.platform),
      frameWidth_(options.frameWidth),
      frameHeight_(options.frameHeight),
      frameInterval_(std::max<int64_t>(0, options.frameIntervalMicros)) {
    if (options.manualClock) {
        steppedClock_ = options.steppedClock;
        auto m = std::make_unique<ManualClock>();
        // manual_ only borrows the clock that clock_ owns. It stays null with the steady clock,
        // and the frame code tests it to see whether time must be moved by hand.
        manual_ = m.get();
        clock_ = std::move(m);
    } else {
        clock_ = std::make_unique<SteadyClock>();
    }
    lastFrame_ = clock_->nowMicros();
    scheduler_.setNow(lastFrame_);
    files_ = std::make_unique<FileSystem>(options.appDir, options.writableDir);
    config_ = std::make_unique<ConfigStore>(*files_);
    modules_ = std::make_unique<ModuleTable>();
    reporter_ = std::make_unique<ErrorReporter>();
    if (options.withProfiler) profiler_ = std::make_unique<Profiler>();
}

// Defined here because the unique_ptr members need the complete types, which the header only
// forward-declares.
Engine::~Engine() = default;

void Engine::frame() {
    int64_t now = clock_->nowMicros();
    // A clock that reads earlier than the last frame counts as no time passed: with lastFrame_ at
    // 5000, a reading of 4000 gives 0, and a later 6000 gives 1000.
    int64_t elapsed = now > lastFrame_ ? now - lastFrame_ : 0;
    lastFrame_ = std::max(lastFrame_, now);
    ++frames_;
    scheduler_.beginFrame(now);
    // Walk copies: a stage may add or remove stages. One removed earlier in the frame does not run
    // again, since what it serves may be gone.
    auto stages = stages_;
    // Looks in the live list, since the copy still holds stages removed during this frame. A stage
    // added during the frame is not in the copy and first runs in the next one.
    auto present = [this](int id) {
        return std::any_of(stages_.begin(), stages_.end(), [id](const auto& s) { return s->id == id; });
    };
    for (auto& s : stages)
        if (s->poll && present(s->id)) callbackBoundary("Engine.poll", s->poll);
    scheduler_.update(now);
    for (auto& s : stages)
        if (s->animate && present(s->id)) callbackBoundary("Engine.animate", [&] { s->animate(elapsed); });
    for (auto& s : stages)
        if (s->present && present(s->id)) callbackBoundary("Engine.present", s->present);
    flushRetired();
}

void Engine::advance(double ms, int count) {
    for (int i = 0; i < count; ++i) {
        if (manual_) manual_->advance(static_cast<int64_t>(ms * 1000.0));
        frame();
    }
}

int Engine::addPoller(std::function<void()> poll) {
    int id = nextStage_++;
    stages_.push_back(std::make_shared<const Stage>(Stage{id, std::move(poll), nullptr, nullptr, nullptr}));
    return id;
}

int Engine::addAnimator(std::function<void(int64_t)> animate) {
    int id = nextStage_++;
    stages_.push_back(std::make_shared<const Stage>(Stage{id, nullptr, std::move(animate), nullptr, nullptr}));
    return id;
}

int Engine::addPresenter(std::function<void()> present) {
    int id = nextStage_++;
    stages_.push_back(std::make_shared<const Stage>(Stage{id, nullptr, nullptr, nullptr, std::move(present)}));
    return id;
}

int Engine::addWaitSource(std::function<void(std::vector<pollfd>&, int&)> source) {
    int id = nextStage_++;
    stages_.push_back(std::make_shared<const Stage>(Stage{id, nullptr, nullptr, std::move(source), nullptr}));
    return id;
}

void Engine::removeStage(int id) {
    stages_.erase(std::remove_if(stages_.begin(), stages_.end(), [id](const auto& s) { return s->id == id; }),
                  stages_.end());
}

bool Engine::waitFoundQuiet(int fd) const {
    // The pump stores the number the coming frame will have: waiting at frame count 7 it stores 8,
    // and frame() counts up to 8 before the pollers run. At frame 9 the result no longer applies.
    if (waitedFrame_ == 0 || waitedFrame_ != frames_) return false;
    for (const pollfd& p : waited_)
        if (p.fd == fd) return p.revents == 0;
    return false;
}

bool Engine::pumpUntil(const std::function<bool()>& done, int wallMs) {
    auto now = [this] { return loopTime_.now ? loopTime_.now() : wallMicros(); };
    int64_t start = now();
    int64_t deadline = start + static_cast<int64_t>(wallMs) * 1000;
    int64_t last = start;
    // The first frame is due at once.
    int64_t frameDue = start;
    std::vector<pollfd> fds;
    while (!done()) {
        int64_t t = now();
        if (t >= deadline) return done();
        fds.clear();
        int sourceMs = INT_MAX;
        for (auto& s : stages_)
            if (s->wait) s->wait(fds, sourceMs);
        // The nearest of three limits wins: a frame due in 800 µs beats a source's 2 ms (2000 µs)
        // and a far deadline. The value is negative when the last frame overran its interval,
        // hence the clamp that follows.
        int64_t wait = std::min({frameDue - t, deadline - t, static_cast<int64_t>(std::max(0, sourceMs)) * 1000});
        wait = std::max<int64_t>(0, wait);
        waitedFrame_ = 0;
        if (loopTime_.wait) {
            loopTime_.wait(fds, wait);
        } else if (!fds.empty() || wait > 0) {
            timespec ts{static_cast<time_t>(wait / 1000000), static_cast<long>(wait % 1000000) * 1000};
            if (::ppoll(fds.empty() ? nullptr : fds.data(), fds.size(), &ts, nullptr) >= 0) {
                waited_.assign(fds.begin(), fds.end());
                waitedFrame_ = frames_ + 1;
            }
        }
        int64_t frameStart = now();
        // The stepped clock moves at least 1 µs, so time still advances with a frame interval of
        // 0.
        if (manual_) manual_->advance(steppedClock_ ? std::max<int64_t>(1, frameInterval_) : frameStart - last);
        last = frameStart;
        frameDue = frameStart + frameInterval_;
        frame();
    }
    return true;
}

}  // namespace rpg::engine
