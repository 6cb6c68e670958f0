#pragma once
#include <string>

#include "game/ui/Common/WngMrg.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg::bench {

// A running client for window benchmarks: a fresh engine with a manual clock over the shipped data,
// the framework, the game-logic layer with every window module, and the window manager started in
// `state` with the sample state (hero, clock, user, role), as the window tests have it. Frames are
// driven explicitly. One lives at a time. With `liveLogin` both connections and the login's flow
// stay on, for a login against a real server (pump the loop with the engine's pumpUntil).
class WindowBench {
public:
    explicit WindowBench(int state = PRECEDURE_GAME, bool liveLogin = false);
    ~WindowBench();
    WindowBench(const WindowBench&) = delete;
    WindowBench& operator=(const WindowBench&) = delete;

    WngMrg& wm() { return *WngMrg::getInstance(); }
    // The window of that name, made on first use, loaded and shown.
    BaseWnd* show(const std::string& name);
    // Runs `count` frames of `ms` milliseconds each.
    void frames(int count, double ms);

    // Times the opening of a freshly loaded window, iteration after iteration: `open` is timed; the
    // window's hide, its unload and one 16 ms frame after it are not.
    template <class State, class Open>
    void timeFreshOpenings(State& state, BaseWnd* window, Open open) {
        for (auto _ : state) {
            open();
            state.PauseTiming();
            window->hideWnd();
            window->unLoadWnd();
            frames(1, 16);
            state.ResumeTiming();
        }
    }
};

// The bytes the heap holds in use now (the sanitizer's own count when it replaces malloc).
double heapInUse();

// Fills the props store with n stacks: entries cycling over four, every third stack bound.
void fillProps(int n);

}  // namespace rpg::bench
