// The cross-server legion war's lists in a running client (WindowBench) with 100 and 1,000
// records: the point list at its first fill and at a refresh of a fresh, unsorted list (the sort
// and the best 100 rows), and the war scores' member rows at the first fill and at a refresh.
#include <benchmark/benchmark.h>

#include "WindowBench.h"
#include "core/Value.h"
#include "game/logic/Defines.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/TimedActivities.h"
#include "game/ui/Activity/Global/LegionWarfare/GlobalLegionWarScoreFrame.h"
#include "game/ui/Activity/Global/LegionWarfare/GlobalPointListFrame.h"

namespace {

// Registers the activity only when the lookup finds none, so the second call in the refresh loop
// reaches the activity filled before the window was shown rather than a replacement.
rpg::GlobalLegionActivity* crossWar() {
    using rpg::ActivityDefine::GlobalLegion;
    if (!rpg::GetActivity(GlobalLegion))
        rpg::ActivitySystem::getInstance()->addActivity(rpg::GlobalLegionActivity::New(GlobalLegion));
    return rpg::GetActivityAs<rpg::GlobalLegionActivity>(GlobalLegion);
}

// n players with scores out of order, so that the sort has work.
rpg::Value players(int n) {
    rpg::Value list = rpg::Value::table();
    // 7919 shares no factor with 10000, so the scores of up to 10,000 players are all different:
    // players 1 to 4 get 7919, 5838, 3757 and 1676, then player 5 jumps up to 9595. At the sizes
    // used here the product stays far within an int.
    for (int i = 1; i <= n; ++i)
        list.push(rpg::Value::record({{"id", i}, {"name", "Player " + std::to_string(i)}, {"body", 301},
                                      {"level", 40}, {"score", (i * 7919) % 10000}}));
    return list;
}

void BM_GlobalPointListFirstFill(benchmark::State& state) {
    rpg::bench::WindowBench client;
    crossWar()->setPointList(players(static_cast<int>(state.range(0))));
    auto* frame = client.wm().getWindow<rpg::GlobalPointListFrame>("GlobalPointListFrame");
    client.timeFreshOpenings(state, frame, [frame] { frame->showWnd(); });
    // This is the number of records handed over, which at 1,000 is more than the rows the list
    // makes.
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_GlobalPointListFirstFill)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_GlobalPointListRefreshed(benchmark::State& state) {
    rpg::bench::WindowBench client;
    const int n = static_cast<int>(state.range(0));
    crossWar()->setPointList(players(n));
    auto* frame = client.wm().getWindow<rpg::GlobalPointListFrame>("GlobalPointListFrame");
    frame->showWnd();
    client.frames(5, 20);
    for (auto _ : state) {
        // Each pass needs an unsorted list again, or later passes could meet the order that an
        // earlier one left. Building the n records stays off the clock, so the loop times
        // updateWnd alone.
        state.PauseTiming();
        crossWar()->setPointList(players(n));
        state.ResumeTiming();
        frame->updateWnd();
    }
    state.counters["rows"] = static_cast<double>(n);
}
BENCHMARK(BM_GlobalPointListRefreshed)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_GlobalWarScoresFirstFill(benchmark::State& state) {
    rpg::bench::WindowBench client;
    const int n = static_cast<int>(state.range(0));
    // Each side gets n players from its own call, with the same ids and scores on both, so an
    // argument of 1000 means 2,000 records while the rows counter reports 1000.
    crossWar()->setScoresInfoList(rpg::Value::record({{"myLegionScoresList", players(n)}, {"otherLegionScoresList", players(n)}}));
    auto* frame = client.wm().getWindow<rpg::GlobalLegionWarScoreFrame>("GlobalLegionWarScoreFrame");
    client.timeFreshOpenings(state, frame, [frame] { frame->showWnd(); });
    state.counters["rows"] = static_cast<double>(n);
}
BENCHMARK(BM_GlobalWarScoresFirstFill)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_GlobalWarScoresRefreshed(benchmark::State& state) {
    rpg::bench::WindowBench client;
    const int n = static_cast<int>(state.range(0));
    crossWar()->setScoresInfoList(rpg::Value::record({{"myLegionScoresList", players(n)}, {"otherLegionScoresList", players(n)}}));
    auto* frame = client.wm().getWindow<rpg::GlobalLegionWarScoreFrame>("GlobalLegionWarScoreFrame");
    frame->showWnd();
    client.frames(5, 20);
    // The scores are set once, before the window is shown, so each pass works over unchanged data
    // and no timing has to be paused.
    for (auto _ : state) frame->refreshWindow();
    state.counters["rows"] = static_cast<double>(n);
}
BENCHMARK(BM_GlobalWarScoresRefreshed)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
