// The one-key turn results in a running client (WindowBench) with 100, 1,000 and 10,000 turns: the
// first showing of a freshly loaded window (the rows near the view made), a refresh of the shown
// window (rows kept and refilled), one scroll frame and the close.
#include <benchmark/benchmark.h>

#include "WindowBench.h"
#include "game/ui/PetInvite/OneKeyTurnResultFrame.h"

namespace {

using rpg::Value;

// n turns wandering over the five qualities.
Value turns(int n) {
    Value list = Value::table();
    for (int i = 1; i <= n; ++i) list.set(i, 1 + (i * 7) % 5);
    return list;
}

rpg::OneKeyTurnResultFrame* results(rpg::bench::WindowBench& client, int n) {
    auto* w = client.wm().getWindow<rpg::OneKeyTurnResultFrame>("OneKeyTurnResultFrame");
    w->setTurnResult(turns(n));
    w->setCurrentHoop(1);
    w->setTargetPetHoop(5);
    w->setFreeTimes(2);
    return w;
}

void BM_OneKeyResultsBuild(benchmark::State& state) {
    rpg::bench::WindowBench client;
    rpg::OneKeyTurnResultFrame* w = results(client, static_cast<int>(state.range(0)));
    client.timeFreshOpenings(state, w, [w] {
        w->loadWnd();
        w->showWnd();
    });
}
BENCHMARK(BM_OneKeyResultsBuild)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_OneKeyResultsRefresh(benchmark::State& state) {
    rpg::bench::WindowBench client;
    rpg::OneKeyTurnResultFrame* w = results(client, static_cast<int>(state.range(0)));
    w->showWnd();
    client.frames(2, 16);
    for (auto _ : state) w->refreshFrame();
    w->hideWnd();
}
BENCHMARK(BM_OneKeyResultsRefresh)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_OneKeyResultsScrollFrame(benchmark::State& state) {
    rpg::bench::WindowBench client;
    rpg::OneKeyTurnResultFrame* w = results(client, static_cast<int>(state.range(0)));
    w->showWnd();
    w->scroll.stop();  // the finger scrolls, not the report's own run
    client.timeScrollFrames(state, w->elem<rpg::ui::ScrollArea>("resultList"));
    w->hideWnd();
}
BENCHMARK(BM_OneKeyResultsScrollFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_OneKeyResultsClose(benchmark::State& state) {
    rpg::bench::WindowBench client;
    rpg::OneKeyTurnResultFrame* w = results(client, static_cast<int>(state.range(0)));
    client.timeCloses(state, w, [w] {
        w->loadWnd();
        w->showWnd();
    });
}
BENCHMARK(BM_OneKeyResultsClose)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
