// The tournaments' rankings and replay lists in a running client (WindowBench) with 100 and 1,000
// records: the local and cross-server rankings (no row limit) and the local and cross-server replay
// lists, each filled by its answer on a freshly loaded window and repainted by the next answer while
// shown, with the frame after it (compare BM_ListRowsBuilt and BM_ListRowsRefreshed).
#include <benchmark/benchmark.h>

#include "WindowBench.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/TimedActivities.h"
#include "launch/framework/Event.h"

namespace {

// Times ranking and replay windows that are filled by a fired answer. A Records constant names the
// window, the event, the key its rows go under and the function making them; recordsAnswer turns
// it into the answer, and recordsFilled or recordsRepainted fires that. For the cross-server cases
// recordsAnswer also makes sure the tournament's activity exists, so it has to run before the
// event is fired. The answer is built once per run and reused, which leaves the making of rows out
// of the timing.
rpg::Value placings(int n) {
    rpg::Value list = rpg::Value::table();
    // Rows carry no rank of their own, only their order in the list. Server names repeat every 20
    // rows: row 19 is S19, row 20 is S0 and row 21 is S1 again.
    for (int i = 1; i <= n; ++i)
        list.push(rpg::Value::record({{"name", "Player " + std::to_string(i)}, {"body", 18000}, {"level", 40},
                                      {"sName", "S" + std::to_string(i % 20)}}));
    return list;
}

// Rounds run from 2 to 8 and the winning side alternates, so the rows vary: fight 1 is round 3 won
// by side 2, fight 2 is round 4 won by side 1. Video ids are distinct, from 5001 up.
rpg::Value fights(int n) {
    rpg::Value list = rpg::Value::table();
    for (int i = 1; i <= n; ++i)
        list.push(rpg::Value::record({{"round", 2 + i % 7}, {"leftName", "Left " + std::to_string(i)},
                                      {"rightName", "Right " + std::to_string(i)}, {"leftBody", 18000},
                                      {"rightBody", 18001}, {"leftLevel", 40}, {"rightLevel", 41},
                                      {"winSide", 1 + i % 2}, {"ownerId", 100 + i}, {"videoId", 5000 + i}}));
    return list;
}

// The field is the key under which the answer holds its rows, and it has to go with the event:
// "ranks" with the ranking list, "videos" with the replay list. Team is 0 for the local tournament
// and 2 for the cross-server one.
struct Records {
    const char* window;
    const char* event;
    const char* field;
    int team;
    rpg::Value (*entries)(int);
};
const Records kLocalRanks{"WarfarePreRankFrame", rpg::EventDefine::WUDOU_RANK_LIST, "ranks", 0, &placings};
const Records kGlobalRanks{"GlobalWarfareRankFrame", rpg::EventDefine::WUDOU_RANK_LIST, "ranks", 2, &placings};
const Records kLocalVideos{"WarfarePreVideoFrame", rpg::EventDefine::WUDOU_VIDEO_LIST, "videos", 0, &fights};
const Records kGlobalVideos{"GlobalWarfareVideoFrame", rpg::EventDefine::WUDOU_VIDEO_LIST, "videos", 2, &fights};

// The answer of the tournament, whose object stands (the cross-server one while announced).
rpg::Value recordsAnswer(const Records& r, int n) {
    // Local cases stop at the first test. For the others the activity is added only when none is
    // found, so repeated runs of a benchmark do not add a second one over one that still stands.
    if (r.team == 2 && !rpg::GetActivity(rpg::ActivityDefine::GlobalWarfare))
        rpg::ActivitySystem::getInstance()->addActivity(
            rpg::GlobalWarfareActivity::New(rpg::ActivityDefine::GlobalWarfare));
    // For kGlobalVideos at 100 this gives team 2 and a "videos" list of 100 fights.
    return rpg::Value::record({{"team", r.team}, {r.field, r.entries(n)}});
}

void recordsFilled(benchmark::State& state, const Records& r) {
    rpg::bench::WindowBench client;
    const rpg::Value answer = recordsAnswer(r, static_cast<int>(state.range(0)));
    rpg::BaseWnd* window = client.wm().getWindow(r.window);
    // The callback captures by reference, so the client, the answer and the record must outlive
    // the call; all three do, as they last to the end of this function or longer.
    client.timeFreshOpenings(state, window, [&] {
        rpg::FireEvent(r.event, answer);
        client.frames(1, 16);
    });
    state.counters["rows"] = static_cast<double>(state.range(0));
}

void recordsRepainted(benchmark::State& state, const Records& r) {
    rpg::bench::WindowBench client;
    const rpg::Value answer = recordsAnswer(r, static_cast<int>(state.range(0)));
    // This untimed answer puts the list on show; without it the first iteration would measure a
    // fill instead of a repaint.
    rpg::FireEvent(r.event, answer);
    client.frames(5, 50);
    for (auto _ : state) {
        rpg::FireEvent(r.event, answer);
        // The frame is timed together with the event, so the figure includes layout or drawing
        // work the answer leaves to the next frame.
        client.frames(1, 16);
    }
    state.counters["rows"] = static_cast<double>(state.range(0));
}

// Filled and repainted variants share a Records constant, so each pair differs only in whether the
// list was already on show.
void BM_TournamentRanksFilled(benchmark::State& state) { recordsFilled(state, kLocalRanks); }
void BM_TournamentRanksRepainted(benchmark::State& state) { recordsRepainted(state, kLocalRanks); }
void BM_GlobalTournamentRanksFilled(benchmark::State& state) { recordsFilled(state, kGlobalRanks); }
void BM_GlobalTournamentRanksRepainted(benchmark::State& state) { recordsRepainted(state, kGlobalRanks); }
void BM_TournamentReplaysFilled(benchmark::State& state) { recordsFilled(state, kLocalVideos); }
void BM_TournamentReplaysRepainted(benchmark::State& state) { recordsRepainted(state, kLocalVideos); }
void BM_GlobalTournamentReplaysFilled(benchmark::State& state) { recordsFilled(state, kGlobalVideos); }
void BM_GlobalTournamentReplaysRepainted(benchmark::State& state) { recordsRepainted(state, kGlobalVideos); }
// Two sizes a factor of ten apart show how the cost grows: a time well above ten times the smaller
// one means the cost per row rises with the length of the list.
BENCHMARK(BM_TournamentRanksFilled)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TournamentRanksRepainted)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GlobalTournamentRanksFilled)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GlobalTournamentRanksRepainted)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TournamentReplaysFilled)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TournamentReplaysRepainted)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GlobalTournamentReplaysFilled)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GlobalTournamentReplaysRepainted)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
