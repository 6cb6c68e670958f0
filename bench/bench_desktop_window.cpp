// The desktop window at the main screen: the CPU an idle screen costs a second in the window
// (SDL's offscreen driver) against the headless run of the same screen, both paced at a device's
// 16.7 ms frames on the real clock, and the time of one frame after a change (the render, the scale
// to the window and the present).
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "WindowBench.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/ui/UiSystem.h"

#ifdef RPG_HAS_SDL_DISPLAY
#include "SdlDisplay.h"
#endif

namespace {

using rpg::bench::WindowBench;

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

void showMainScreen(WindowBench& wb) {
    for (const char* name : {"MainMenuFrame", "MainTopFrame", "MiniChatFrame", "SecondMenuButton"}) wb.show(name);
    wb.frames(5, 16.7);
}

std::unique_ptr<rpg::engine::DesktopScreen> openScreen(benchmark::State& state) {
#ifdef RPG_HAS_SDL_DISPLAY
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    auto display = rpg::app::openSdlDisplay("rpg-client bench", 640, 960, 0.5f, error);
    if (!display) {
        state.SkipWithError(("no offscreen window: " + error).c_str());
        return nullptr;
    }
    return std::make_unique<rpg::engine::DesktopScreen>(std::move(display));
#else
    state.SkipWithError("built without SDL2");
    return nullptr;
#endif
}

// One second of frames at 16.7 ms on the real clock, the screen idle; the counter is the CPU the
// process spent, in percent of one core.
// With `still` the main menu's glow ring, which turns for as long as the menu is shown (a running
// controller, so a change every frame), is stopped: nothing on the screen changes.
void BM_IdleMainScreenCpu(benchmark::State& state) {
    const bool window = state.range(0) != 0, still = state.range(1) != 0;
    WindowBench wb;
    showMainScreen(wb);
    if (still)
        if (rpg::ui::Control* ring = rpg::ui::UiSystem::get().rootWindow()->findByPath("MainMenuFrame/Circle_frame"))
            rpg::ui::UiSystem::get().controllers().removeAll(ring);
    std::unique_ptr<rpg::engine::DesktopScreen> screen;
    if (window && !(screen = openScreen(state))) return;
    rpg::engine::Engine& e = rpg::engine::engine();
    if (screen) screen->attach(e);
    e.setFrameInterval(rpg::engine::Engine::kDeviceFrameIntervalMicros);
    e.pumpUntil([] { return false; }, 200);  // the first picture and anything left to settle
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        const double c0 = cpuSeconds();
        wall += rpg::bench::elapsedMs([&] { e.pumpUntil([] { return false; }, 1000); }) / 1000;
        cpu += cpuSeconds() - c0;
    }
    state.counters["cpu_percent"] = benchmark::Counter(100 * cpu / wall);
    if (screen) state.counters["pictures"] = benchmark::Counter(double(screen->presentCount()));
}
BENCHMARK(BM_IdleMainScreenCpu)
    ->ArgNames({"window", "still"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// One frame after a title of the main screen changed: the frame's work, the render of the whole
// screen, its scale to the half-size window and the present.
void BM_ChangedFrameAtTheMainScreen(benchmark::State& state) {
    WindowBench wb;
    showMainScreen(wb);
    auto screen = openScreen(state);
    if (!screen) return;
    screen->attach(rpg::engine::engine());
    rpg::BaseWnd* menu = wb.show("MainMenuFrame");
    int n = 0;
    for (auto _ : state) {
        menu->getRootFrame()->setTitle("frame " + std::to_string(++n));
        wb.frames(1, 16.7);
    }
    state.counters["pictures"] = benchmark::Counter(double(screen->presentCount()));
}
BENCHMARK(BM_ChangedFrameAtTheMainScreen)->Unit(benchmark::kMillisecond);

}  // namespace
