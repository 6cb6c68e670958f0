#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/ui/Widgets.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg::bench {

// The wall time `work` takes, in milliseconds.
template <class Work>
double elapsedMs(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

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

    // Times the opening of a freshly loaded window, iteration after iteration: `open` is the figure;
    // the close (the window's hide, its unload and one 16 ms frame after it) is timed apart and
    // given beside it as the counter close_ms, so that a window whose close costs as much as its
    // opening shows it.
    template <class State, class Open>
    void timeFreshOpenings(State& state, BaseWnd* window, Open open) {
        double closeMs = 0;
        for (auto _ : state) {
            open();
            state.PauseTiming();
            closeMs += elapsedMs([&] {
                window->hideWnd();
                window->unLoadWnd();
                frames(1, 16);
            });
            state.ResumeTiming();
        }
        state.counters["close_ms"] = benchmark::Counter(closeMs, benchmark::Counter::kAvgIterations);
    }

    // Times the close of a shown window, iteration after iteration: its hide, its unload and the
    // 16 ms frame that frees its controls are timed; `open` (and the frames letting its opening
    // settle) is not.
    template <class State, class Open>
    void timeCloses(State& state, BaseWnd* window, Open open) {
        for (auto _ : state) {
            state.PauseTiming();
            open();
            frames(5, 20);
            state.ResumeTiming();
            window->hideWnd();
            window->unLoadWnd();
            frames(1, 16);
        }
    }

    // Times one 16 ms frame of a list scrolled by a finger's step of `step` points (the list
    // turns back at either end).
    template <class State>
    void timeScrollFrames(State& state, ui::ScrollArea* area, float step = 40) {
        if (!area) {
            state.SkipWithError("no scroll area");
            return;
        }
        float dir = 1;
        for (auto _ : state) {
            const float end = std::max(0.0f, area->contentSize().h - area->height());
            float y = area->scrollPos().y + dir * step;
            if (y > end || y < 0) dir = -dir, y = area->scrollPos().y + dir * step;
            area->scrollTo(0, y);
            frames(1, 16);
        }
    }
};

// The bytes the heap holds in use now (the sanitizer's own count when it replaces malloc).
double heapInUse();

// Fills the props store with n stacks: entries cycling over four, every third stack bound.
void fillProps(int n);

}  // namespace rpg::bench
