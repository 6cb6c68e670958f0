// The tournament's entrant lists in a running client (WindowBench) with 100 and 1,000 entries: the
// solo and team bet lists (every entry a row) and the registered lists (the first 100 rows), each
// filled by its answer on a freshly loaded window and refreshed by the next answer while shown, with
// the frame after it.
#include <benchmark/benchmark.h>

#include "WindowBench.h"
#include "game/logic/EventDefine.h"
#include "launch/framework/Event.h"

namespace {

// Times how the tournament windows take a list answer that arrives as an event. Each BM function
// passes one of four List constants to filled or refreshed, which build the answer once through
// answerOf and then fire it repeatedly. The answer's team value has to match the maker of its
// rows: 0 goes with solo's single players, 1 with teams' rows of three members. Since the same
// answer is fired every time, the contents do not change between iterations.
rpg::Value solo(int n) {
    rpg::Value list = rpg::Value::table();
    // Force falls by one per row, so the entries arrive strongest first: row 1 has id 20001 and
    // force 49999.
    for (int i = 1; i <= n; ++i)
        list.push(rpg::Value::record({{"id", 20000 + i}, {"name", "Player " + std::to_string(i)}, {"body", 18000},
                                      {"index", i}, {"force", 50000 - i}, {"level", 40}}));
    return list;
}

// A team is one flat row whose members sit in numbered fields, name1 to name3, level1 to level3
// and vip1 to vip3. Team 2 has id 30002, force 149998 and "Member 2-1" as name1.
rpg::Value teams(int n) {
    rpg::Value list = rpg::Value::table();
    for (int i = 1; i <= n; ++i) {
        rpg::Value row = rpg::Value::record({{"id", 30000 + i}, {"force", 150000 - i}});
        for (int m = 1; m <= 3; ++m) {
            const std::string k = std::to_string(m);
            row.set("name" + k, "Member " + std::to_string(i) + "-" + k);
            row.set("level" + k, 40);
            row.set("vip" + k, m);
        }
        list.push(row);
    }
    return list;
}

// One case to measure. The window name is read only by filled; refreshed relies on the event alone
// to reach the window. Holding the row maker as a function pointer lets answerOf build the list at
// whichever size is run.
struct List {
    const char* window;
    const char* event;
    int team;
    rpg::Value (*entries)(int);
};
// The solo and team windows of a pair share one event, so the answer's team field is what tells
// their lists apart.
const List kSoloBets{"WarfareBetFrame", rpg::EventDefine::WUDOU_WAR_PLAYERLIST, 0, &solo};
const List kTeamBets{"WarfareTeamBetFrame", rpg::EventDefine::WUDOU_WAR_PLAYERLIST, 1, &teams};
const List kSoloRegistered{"WarfareRegRankFrame", rpg::EventDefine::WUDOU_WAR_APPLYLIST, 0, &solo};
const List kTeamRegistered{"WarfareTeamRegRankFrame", rpg::EventDefine::WUDOU_WAR_APPLYLIST, 1, &teams};

// The bet id 20002 is that of the second solo entry; team ids start at 30001, so no team row
// carries it.
rpg::Value answerOf(const List& l, int n) {
    return rpg::Value::record({{"team", l.team}, {"list", l.entries(n)}, {"betId", 20002}});
}

// The answer that shows the list on a window loaded just before it.
void filled(benchmark::State& state, const List& l) {
    rpg::bench::WindowBench client;
    // Built outside the callback, so making the rows is not timed.
    const rpg::Value answer = answerOf(l, static_cast<int>(state.range(0)));
    rpg::BaseWnd* window = client.wm().getWindow(l.window);
    client.timeFreshOpenings(state, window, [&] {
        // The callback neither loads nor shows the window itself: the event has to do the showing.
        // The frame after it belongs to the same step, which brings in work put off until then.
        rpg::FireEvent(l.event, answer);
        client.frames(1, 16);
    });
    state.counters["rows"] = static_cast<double>(state.range(0));
}

// The next answer on the shown list.
void refreshed(benchmark::State& state, const List& l) {
    rpg::bench::WindowBench client;
    const rpg::Value answer = answerOf(l, static_cast<int>(state.range(0)));
    // The first answer and the frames after it come before the loop, so that every timed answer
    // meets a list already on show.
    rpg::FireEvent(l.event, answer);
    client.frames(5, 50);
    for (auto _ : state) {
        rpg::FireEvent(l.event, answer);
        client.frames(1, 16);
    }
    // This counts the entries sent. The registered lists show only the first 100, so at 1,000 it
    // is not their number of visible rows.
    state.counters["rows"] = static_cast<double>(state.range(0));
}

// The library registers functions that take just the state and reports them by name, hence one
// thin function per list and case.
void BM_TournamentSoloBetsFilled(benchmark::State& state) { filled(state, kSoloBets); }
void BM_TournamentSoloBetsRefreshed(benchmark::State& state) { refreshed(state, kSoloBets); }
void BM_TournamentTeamBetsFilled(benchmark::State& state) { filled(state, kTeamBets); }
void BM_TournamentTeamBetsRefreshed(benchmark::State& state) { refreshed(state, kTeamBets); }
void BM_TournamentRegisteredFilled(benchmark::State& state) { filled(state, kSoloRegistered); }
void BM_TournamentRegisteredRefreshed(benchmark::State& state) { refreshed(state, kSoloRegistered); }
void BM_TournamentTeamRegisteredFilled(benchmark::State& state) { filled(state, kTeamRegistered); }
void BM_TournamentTeamRegisteredRefreshed(benchmark::State& state) { refreshed(state, kTeamRegistered); }
BENCHMARK(BM_TournamentSoloBetsFilled)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TournamentSoloBetsRefreshed)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TournamentTeamBetsFilled)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TournamentTeamBetsRefreshed)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TournamentRegisteredFilled)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TournamentRegisteredRefreshed)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TournamentTeamRegisteredFilled)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TournamentTeamRegisteredRefreshed)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
