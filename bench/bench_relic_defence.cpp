// The relic mines' long lists in a running client (WindowBench): the haul ranking, the list of lost
// mines with its countdown's re-stacking tick, and the help requests, filled with 100 and 1,000 rows
// (compare BM_ListRowsBuilt).
#include <benchmark/benchmark.h>

#include "WindowBench.h"
#include "game/logic/Defines.h"
#include "game/logic/systems/FriendSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/MapActivities.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Activity/Relic/RelicDefendListFrame.h"
#include "game/ui/Activity/Relic/RelicFriendHelpFrame.h"
#include "game/ui/Activity/Relic/RelicGetMaxRankFrame.h"

namespace {

// Adds the activity only when it is absent, so repeated calls in one client share one instance.
// The benchmarks call it right after making the client, before they fill any data.
rpg::RelicActivity* benchRelic() {
    if (!rpg::GetActivity(rpg::ActivityDefine::Relic))
        rpg::ActivitySystem::getInstance()->addActivity(rpg::RelicActivity::New(rpg::ActivityDefine::Relic));
    return rpg::GetActivityAs<rpg::RelicActivity>(rpg::ActivityDefine::Relic);
}

void benchRankRows(int n) {
    rpg::Value rows = rpg::Value::table();
    // The amount grows with the row, 1000.5 for the first and 2001 for the second, so odd rows
    // carry a fraction and even rows are whole.
    for (int i = 1; i <= n; ++i)
        rows.push(rpg::Value::record({{"plrId", 20000 + i}, {"body", 301}, {"name", "Player " + std::to_string(i)},
                                      {"level", 30}, {"factName", "Wolves"}, {"proItem", 1}, {"proNum", 1000.5 * i}}));
    benchRelic()->setRankList(1, rows);
}

// Losses that all still count down, each a second apart, so that every tick after the first ends
// one prize and stacks the rows again.
void benchLosses(int n) {
    const int64_t now = rpg::GetServerTime();
    rpg::Value list = rpg::Value::table();
    // The first two fields cycle through 1 to 3 and 1 to 8: row 1 gets 2 and 2, row 8 gets 3 and
    // 1. The time field is now + 151200 + i, so neighbouring rows differ by exactly one.
    for (int i = 1; i <= n; ++i)
        list.push(rpg::Value::list({rpg::Value(1 + i % 3), rpg::Value(1 + i % 8), rpg::Value(20000 + i),
                                    rpg::Value("Taker " + std::to_string(i)), rpg::Value(now + 172800 - 21600 + i),
                                    rpg::Value(1), rpg::Value(1)}));
    rpg::Value records = rpg::Value::table();
    // The losses are wrapped once more: the saved record is a list whose first element is the list
    // of rows.
    records.set(rpg::opSaveRecordKey::relicMineFailed, rpg::Value::list({list}));
    rpg::RoleSystem::getInstance()->updateHeroProperties(rpg::Value::record({{"saveRecord", records}}));
}

// Friends are entered one by one under ids from 30001, apart from the 20000 range used for the
// other rows, and all are marked online.
void benchFriends(int n) {
    for (int i = 1; i <= n; ++i)
        rpg::FriendSystem::getInstance()->setFriendInfo(rpg::Value::record(
            {{"roleId", 30000 + i}, {"roleName", "Friend " + std::to_string(i)}, {"level", 20}, {"body", 301}, {"isOnline", 1}}));
}

void BM_RelicRankFirstFill(benchmark::State& state) {
    rpg::bench::WindowBench client;
    benchRelic();
    // The rows are in place before the window is first shown, so the opening itself has the full
    // list to draw.
    benchRankRows(static_cast<int>(state.range(0)));
    auto* rank = client.wm().getWindow<rpg::RelicGetMaxRankFrame>("RelicGetMaxRankFrame");
    client.timeFreshOpenings(state, rank, [rank] { rank->showWnd(); });
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_RelicRankFirstFill)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_RelicRankRefreshed(benchmark::State& state) {
    rpg::bench::WindowBench client;
    benchRelic();
    benchRankRows(static_cast<int>(state.range(0)));
    auto* rank = client.wm().getWindow<rpg::RelicGetMaxRankFrame>("RelicGetMaxRankFrame");
    rank->showWnd();
    client.frames(5, 20);
    // Calls the handler directly with no frame after it, so the figure holds only the handler's
    // own work on a window that is already filled.
    for (auto _ : state) rank->onRankList();
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_RelicRankRefreshed)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_RelicDefendListFirstFill(benchmark::State& state) {
    rpg::bench::WindowBench client;
    benchRelic();
    benchLosses(static_cast<int>(state.range(0)));
    auto* list = client.wm().getWindow<rpg::RelicDefendListFrame>("RelicDefendListFrame");
    client.timeFreshOpenings(state, list, [list] { list->showWnd(); });
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_RelicDefendListFirstFill)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// One countdown tick that ends a prize: the row shrinks and every row is stacked again.
void BM_RelicDefendListRestackTick(benchmark::State& state) {
    rpg::bench::WindowBench client;
    benchRelic();
    benchLosses(static_cast<int>(state.range(0)));
    auto* list = client.wm().getWindow<rpg::RelicDefendListFrame>("RelicDefendListFrame");
    list->showWnd();
    client.frames(5, 20);
    // Read after the opening frames and then counted on locally, so each pass moves the clock
    // exactly one second past the previous one, whatever the clock does in between.
    int64_t at = rpg::GetServerTime();
    for (auto _ : state) {
        state.PauseTiming();
        // The step that makes the next tick do its work: with the clock standing still, no further
        // prize would reach its end. It is paused out of the figure.
        rpg::ServerClock::getInstance()->setServerTime(++at);
        state.ResumeTiming();
        // The tick is called by hand, and no frame is run in the loop, so drawing the stacked rows
        // is not part of the figure.
        list->onTick(1000);
    }
    state.counters["rows"] = static_cast<double>(state.range(0));
}
// The count is fixed at 90 because each pass uses up about one prize. The smallest list has 100
// rows, so it still has some counting down at the last pass; a count chosen by the library could
// run past the end and time ticks that stack nothing.
BENCHMARK(BM_RelicDefendListRestackTick)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(90)->Unit(benchmark::kMillisecond);

void BM_RelicHelpFirstFill(benchmark::State& state) {
    rpg::bench::WindowBench client;
    benchRelic();
    benchFriends(static_cast<int>(state.range(0)));
    auto* help = client.wm().getWindow<rpg::RelicFriendHelpFrame>("RelicFriendHelpFrame");
    // This window is opened through a call that also takes the relic's indexes, where the other
    // two lists use a plain showWnd.
    client.timeFreshOpenings(state, help, [help] { help->setRelicIndexAndShow(1, 1); });
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_RelicHelpFirstFill)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
