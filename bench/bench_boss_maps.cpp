// The siege's ranking filled at its show and refilled by the layer's updateWnd, and the siege map's
// live top list refilled, at 100 and 1,000 rows (compare BM_ListRowsBuilt).
#include <benchmark/benchmark.h>

#include <string>

#include "WindowBench.h"
#include "game/logic/Defines.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/systems/TimedActivities.h"
#include "game/ui/Activity/MonAggress/MonAggressFrame.h"
#include "game/ui/Activity/MonAggress/MonAggressRankFrame.h"

namespace {

using rpg::Value;

// Gives the registered siege activity, adding one on first use, so repeated calls in one client
// share it. Call it only once a WindowBench exists, since the activity system belongs to the
// running client.
rpg::MonAggressActivity* siegeOf() {
    auto* siege = rpg::GetActivityAs<rpg::MonAggressActivity>(rpg::ActivityDefine::MonAggress);
    if (!siege) {
        siege = rpg::MonAggressActivity::New(rpg::ActivityDefine::MonAggress);
        rpg::ActivitySystem::getInstance()->addActivity(siege);
    }
    return siege;
}

// Scores fall by one per row, from 899999 at k = 1 to 899000 at k = 1000, so the rows are already
// in descending order without ties, and each playerId is distinct.
Value ranking(int64_t n) {
    Value list = Value::table();
    for (int64_t k = 1; k <= n; ++k)
        list.push(Value::record({{"playerName", "Player" + std::to_string(k)}, {"scorse", 900000 - k}, {"body", 301}, {"playerId", k}}));
    return list;
}

// The first fill, at the show (the slide-in then runs its frames).
void BM_SiegeRankingOpened(benchmark::State& state) {
    rpg::bench::WindowBench client;
    siegeOf()->setRankList(ranking(state.range(0)));
    auto* frame = client.wm().getWindow<rpg::MonAggressRankFrame>("MonAggressRankFrame");
    // The helper hides and unloads the window outside the timing, so each showWnd fills a newly
    // loaded list.
    client.timeFreshOpenings(state, frame, [&] { frame->showWnd(); });
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_SiegeRankingOpened)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_SiegeRankingRefilled(benchmark::State& state) {
    rpg::bench::WindowBench client;
    rpg::MonAggressActivity* siege = siegeOf();
    siege->setRankList(ranking(state.range(0)));
    auto* frame = client.wm().getWindow<rpg::MonAggressRankFrame>("MonAggressRankFrame");
    frame->showWnd();
    // Runs 240 ms of client time first, to keep the opening's slide-in out of the measured
    // refills.
    client.frames(12, 20);
    for (auto _ : state) {
        frame->updateWnd();
        client.frames(1, 16);
    }
    // Read from the list itself and before the hide, so the counter reports the rows really shown
    // rather than the number asked for.
    state.counters["rows"] = static_cast<double>(frame->list()->shownCount());
    frame->hideWnd();
}
BENCHMARK(BM_SiegeRankingRefilled)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The data is set once and stays the same, so an iteration costs one refill of the list plus the
// 16 ms frame after it.
void BM_SiegeTopListRefilled(benchmark::State& state) {
    rpg::bench::WindowBench client;
    rpg::MonAggressActivity* siege = siegeOf();
    Value top = Value::table();
    for (int64_t k = 1; k <= state.range(0); ++k)
        top.push(Value::record({{"name", "Player" + std::to_string(k)}, {"scorse", 900000 - k}, {"bossMHP", 1800000}}));
    siege->setCrrentRank(top);
    auto* hud = client.wm().getWindow<rpg::MonAggressFrame>("MonAggressFrame");
    hud->showWnd();
    client.frames(2, 16);
    for (auto _ : state) {
        hud->updateCrrentRank();
        client.frames(1, 16);
    }
    // This is the requested row count, not one read back from the window.
    state.counters["rows"] = static_cast<double>(state.range(0));
    hud->hideWnd();
}
BENCHMARK(BM_SiegeTopListRefilled)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
