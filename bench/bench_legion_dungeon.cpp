// The legion dungeon's first-clear list in a running client (WindowBench): first filled on a freshly
// loaded window, then refreshed in place, as SEALED_GROUND_RANK announces the server's list.
#include <benchmark/benchmark.h>

#include "WindowBench.h"
#include "game/logic/Defines.h"
#include "game/logic/systems/SealedGround.h"
#include "game/ui/Legion/LegionServerRankFrame.h"

namespace {

// The activity must already be registered, since the lookup result is used directly; both callers
// construct the client first.
void fillClears(int n) {
    rpg::Value list = rpg::Value::table();
    // The index runs through 1 to 10 and repeats: record 9 gets 10 and record 10 gets 1, so 100
    // records share each index among ten. Times rise by 37 per record and still fit an int at
    // 1,000.
    for (int i = 1; i <= n; ++i)
        list.push(rpg::Value::record({{"index", 1 + i % 10},
                                      {"name", "Legion " + std::to_string(i)},
                                      {"legionIcon", 1 + i % 8},
                                      {"time", 1782000000 + i * 37}}));
    rpg::GetActivityAs<rpg::SealedGroundActivity>(rpg::ActivityDefine::SealedGround)->setLegionRank(list);
}

void BM_LegionDungeonClearsFirstFill(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillClears(static_cast<int>(state.range(0)));
    auto* list = client.wm().getWindow<rpg::LegionServerRankFrame>("LegionServerRankFrame");
    // An opening is timed as show plus refresh, with onRefresh called directly, so no event
    // dispatch is included.
    client.timeFreshOpenings(state, list, [list] {
        list->showWnd();
        list->onRefresh();
    });
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_LegionDungeonClearsFirstFill)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_LegionDungeonClearsRefreshed(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillClears(static_cast<int>(state.range(0)));
    auto* list = client.wm().getWindow<rpg::LegionServerRankFrame>("LegionServerRankFrame");
    list->showWnd();
    list->onRefresh();
    client.frames(5, 20);
    // The first fill and five frames are already over, and the list is not set again, so this
    // times repeated refreshes of the same records.
    for (auto _ : state) list->onRefresh();
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_LegionDungeonClearsRefreshed)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
