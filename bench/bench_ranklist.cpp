// The leaderboard's long lists in a running client (WindowBench) with 100 and 1,000 entries: the
// level board, the arena page and the strongest-pets board, each as its answer arrives on a freshly made page (its first fill)
// and on a page already filled (a refresh), with the frame after it.
#include <benchmark/benchmark.h>

#include "WindowBench.h"
#include "game/logic/EventDefine.h"
#include "game/ui/Ranklist/MainRankListFrame.h"
#include "launch/framework/Event.h"

namespace {

// Integer division makes neighbours share a level: rows 1 to 19 get 100, row 20 gets 99, and row
// 1000 gets 50.
rpg::Value levelBoard(int n) {
    rpg::Value list = rpg::Value::table();
    for (int i = 1; i <= n; ++i)
        list.push(rpg::Value::list({100 - i / 20, 20000 + i, "Player " + std::to_string(i), 301}));
    // Puts a different entry at the middle key, with level 50 where the pattern gives 98 for n =
    // 100, so this row breaks the falling order.
    list.set(n / 2, rpg::Value::list({50, 10001, "Hero", 18000}));
    return rpg::Value::record({{"ranklist", list}});
}

// Unlike the two boards answered under "ranklist", this answer has named fields and travels under
// "enemyList".
rpg::Value arenaTop(int n) {
    rpg::Value list = rpg::Value::table();
    for (int i = 1; i <= n; ++i)
        list.push(rpg::Value::record({{"id", 20000 + i}, {"name", "Player " + std::to_string(i)}, {"body", 301},
                                      {"level", 40}, {"rank", i}}));
    return rpg::Value::record({{"enemyList", list}});
}

// The leading figure falls strictly, from 2999900 in row 1 to 2900000 in row 1000, so no two rows
// tie.
rpg::Value strongestPets(int n) {
    rpg::Value list = rpg::Value::table();
    for (int i = 1; i <= n; ++i)
        list.push(rpg::Value::list({3000000 - i * 100, 20000 + i, "Player " + std::to_string(i), 301, 301,
                                    "Pet " + std::to_string(i), 40, 35}));
    return rpg::Value::record({{"ranklist", list}});
}

// Ties together the tab to click, the event that delivers the answer and the function that builds
// it. The three must belong to the same page, since the answer's layout differs from board to
// board. The builder is a plain function pointer taking the row count.
struct Board {
    int tab;
    const char* event;
    rpg::Value (*answer)(int);
};
const Board kLevel{3, rpg::EventDefine::RANKLIST_ROLE_LEVEL, &levelBoard};
const Board kArena{7, rpg::EventDefine::CHAMPION_TOP_RANK, &arenaTop};
const Board kPets{4, rpg::EventDefine::RANKLIST_UNDERLING_STRONGEST, &strongestPets};

// Brings the hub to the wanted page through its own menu handler, then runs five frames so that
// the opening is over before an answer is fired.
rpg::MainRankListFrame* openOn(rpg::bench::WindowBench& client, const Board& b) {
    auto* hub = client.wm().getWindow<rpg::MainRankListFrame>("MainRankListFrame");
    hub->loadWnd();
    hub->showWnd();
    rpg::ui::Control* tab = hub->elem("menu" + std::to_string(b.tab));
    // The handler is given a record holding the clicked control under "window". The cast to Object
    // chooses how the Value holds the pointer.
    hub->onClickMainMenu(rpg::Value::record({{"window", rpg::Value(static_cast<rpg::Object*>(tab))}}));
    client.frames(5, 20);
    return hub;
}

// The answer on a page made just before it; the hub's close is left out of the figure.
void firstFill(benchmark::State& state, const Board& b) {
    rpg::bench::WindowBench client;
    // Built once, ahead of the loop, so the cost of making the rows stays out of the figure.
    const rpg::Value answer = b.answer(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        rpg::MainRankListFrame* hub = openOn(client, b);
        state.ResumeTiming();
        rpg::FireEvent(b.event, answer);
        client.frames(1, 16);
        state.PauseTiming();
        hub->hideWnd();
        // Hiding alone is not enough here: the unload is what lets the next openOn load the window
        // anew, so that each pass measures a first fill and not a refresh.
        hub->unLoadWnd();
        client.frames(1, 16);
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(state.range(0));
}

// The first answer and its frame come before the loop, so even the first timed pass lands on a
// filled page. The hub stays open throughout.
void refreshed(benchmark::State& state, const Board& b) {
    rpg::bench::WindowBench client;
    const rpg::Value answer = b.answer(static_cast<int>(state.range(0)));
    openOn(client, b);
    rpg::FireEvent(b.event, answer);
    client.frames(1, 16);
    for (auto _ : state) {
        rpg::FireEvent(b.event, answer);
        client.frames(1, 16);
    }
    state.counters["rows"] = static_cast<double>(state.range(0));
}

// Thin wrappers, since BENCHMARK registers a function that takes only the state.
void BM_RankListFirstFill(benchmark::State& state) { firstFill(state, kLevel); }
void BM_RankListRefreshed(benchmark::State& state) { refreshed(state, kLevel); }
void BM_ChampionRankFirstFill(benchmark::State& state) { firstFill(state, kArena); }
void BM_ChampionRankRefreshed(benchmark::State& state) { refreshed(state, kArena); }
BENCHMARK(BM_RankListFirstFill)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RankListRefreshed)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChampionRankFirstFill)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChampionRankRefreshed)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
void BM_PetRankFirstFill(benchmark::State& state) { firstFill(state, kPets); }
void BM_PetRankRefreshed(benchmark::State& state) { refreshed(state, kPets); }
BENCHMARK(BM_PetRankFirstFill)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PetRankRefreshed)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
