// The chaos world's killer list in a running client (WindowBench): first filled on a freshly loaded
// window, then refreshed in place, as ROBBER_KILLLIST_UPDATE announces the server's list.
#include <benchmark/benchmark.h>

#include "WindowBench.h"
#include "game/logic/Defines.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/MapActivities.h"
#include "game/ui/Activity/BrokenHistory/RevengeListFrame.h"

namespace {

// Times RevengeListFrame over n generated killers. Both benchmarks call fillKillers first, which
// puts the rows into BrokenHistoryActivity, and only then fetch the window and call its onRefresh,
// which takes no rows as arguments. The row count comes from the benchmark's argument.
void fillKillers(int n) {
    // The activity is added only when the lookup finds none; setRevengeList then gives it the new
    // rows either way.
    if (!rpg::GetActivity(rpg::ActivityDefine::BrokenHistory))
        rpg::ActivitySystem::getInstance()->addActivity(rpg::BrokenHistoryActivity::New(rpg::ActivityDefine::BrokenHistory));
    rpg::Value list = rpg::Value::table();
    // Times step by 37: i = 1 gives 1782000037 and i = 100 gives 1782003700.
    for (int i = 1; i <= n; ++i)
        list.push(rpg::Value::record({{"time", 1782000000 + i * 37}, {"name", "Killer " + std::to_string(i)}}));
    rpg::GetActivityAs<rpg::BrokenHistoryActivity>(rpg::ActivityDefine::BrokenHistory)->setRevengeList(list);
}

void BM_RevengeListFirstFill(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillKillers(static_cast<int>(state.range(0)));
    auto* list = client.wm().getWindow<rpg::RevengeListFrame>("RevengeListFrame");
    client.timeFreshOpenings(state, list, [list] {
        list->showWnd();
        list->onRefresh();
    });
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_RevengeListFirstFill)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_RevengeListRefreshed(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillKillers(static_cast<int>(state.range(0)));
    auto* list = client.wm().getWindow<rpg::RevengeListFrame>("RevengeListFrame");
    list->showWnd();
    // This first fill stays outside the timing loop, so the loop measures only refreshes of a
    // filled window.
    list->onRefresh();
    client.frames(5, 20);
    for (auto _ : state) list->onRefresh();
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_RevengeListRefreshed)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
