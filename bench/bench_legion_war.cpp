// The legion war's lists in a running client (WindowBench) with 100 and 1,000 records: the member
// scores and the knock-out applicants, each at its first fill (every row made, the list sorted) and
// at a refresh of the shown list (rows refilled in place, sorted again); and the battle's two score
// columns of as many members each.
#include <benchmark/benchmark.h>

#include "WindowBench.h"
#include "core/Value.h"
#include "game/logic/Defines.h"
#include "game/logic/systems/HudActivities.h"
#include "game/ui/Activity/LegionWarfare/LegionWarfareScoreFrame.h"
#include "game/ui/Activity/LegionWarfare/OutModelFrames.h"

namespace {

// Times three legion war lists, all fed through the LegionWarfare activity that this lookup
// returns. Each benchmark starts a client, stores generated records in the activity and then
// fetches the frame that shows them. First fills go through timeFreshOpenings with a callback that
// only shows the frame; refreshes show it once, run a few frames and time refreshWindow by itself.
// The activity is used without a null check, so it must exist once the client is up.
rpg::LegionWarfareActivity* war() {
    return rpg::GetActivityAs<rpg::LegionWarfareActivity>(rpg::ActivityDefine::LegionWarfare);
}

// n records with scores out of order, so that the sort has work.
rpg::Value members(int n) {
    rpg::Value list = rpg::Value::table();
    // Scores run 919, 838, 757 and so on, falling by 81 until record 13 jumps back up to 947. As
    // 7919 and 1000 share no factor, 1000 records get each score from 0 to 999 exactly once, so no
    // ties arise.
    for (int i = 1; i <= n; ++i)
        list.push(rpg::Value::record({{"id", i}, {"name", "Member " + std::to_string(i)}, {"body", 301},
                                      {"level", 30}, {"score", (i * 7919) % 1000}}));
    return list;
}
rpg::Value applicants(int n) {
    rpg::Value list = rpg::Value::table();
    // Force climbs by 7919 until it passes 100000: record 12 has 95028 and record 13 has 2947. The
    // values stay distinct for up to 100000 records. Icons run from 1 to 8, starting at 2.
    for (int i = 1; i <= n; ++i)
        list.push(rpg::Value::record({{"name", "Legion " + std::to_string(i)}, {"icon", 1 + i % 8},
                                      {"force", (i * 7919) % 100000}}));
    return list;
}

void BM_LegionWarScoresFirstFill(benchmark::State& state) {
    rpg::bench::WindowBench client;
    war()->setLegionScoreList(members(static_cast<int>(state.range(0))));
    auto* frame = client.wm().getWindow<rpg::LegionWarfareScoreFrame>("LegionWarfareScoreFrame");
    // The score list was stored before the frame was fetched, so the callback needs nothing but
    // showWnd.
    client.timeFreshOpenings(state, frame, [frame] { frame->showWnd(); });
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_LegionWarScoresFirstFill)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_LegionWarScoresRefreshed(benchmark::State& state) {
    rpg::bench::WindowBench client;
    war()->setLegionScoreList(members(static_cast<int>(state.range(0))));
    auto* frame = client.wm().getWindow<rpg::LegionWarfareScoreFrame>("LegionWarfareScoreFrame");
    frame->showWnd();
    client.frames(5, 20);
    // Nothing is stored again between passes, so the cost of building the records stays out of the
    // figure.
    for (auto _ : state) frame->refreshWindow();
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_LegionWarScoresRefreshed)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_LegionWarApplicantsFirstFill(benchmark::State& state) {
    rpg::bench::WindowBench client;
    war()->setApplyList(applicants(static_cast<int>(state.range(0))));
    auto* frame = client.wm().getWindow<rpg::OutModel_LegionRankFrame>("OutModel_LegionRankFrame");
    // This frame is opened through SetShowTypeAndShow, which takes the kind of list along with the
    // request to show; allApply goes with the list given to setApplyList.
    client.timeFreshOpenings(state, frame, [frame] { frame->SetShowTypeAndShow(rpg::ShowWindowType::allApply); });
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_LegionWarApplicantsFirstFill)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_LegionWarApplicantsRefreshed(benchmark::State& state) {
    rpg::bench::WindowBench client;
    war()->setApplyList(applicants(static_cast<int>(state.range(0))));
    auto* frame = client.wm().getWindow<rpg::OutModel_LegionRankFrame>("OutModel_LegionRankFrame");
    // The kind of list has to be chosen here, as refreshWindow in the loop is given none.
    frame->SetShowTypeAndShow(rpg::ShowWindowType::allApply);
    client.frames(5, 20);
    for (auto _ : state) frame->refreshWindow();
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_LegionWarApplicantsRefreshed)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_LegionWarBattleScoresFirstFill(benchmark::State& state) {
    rpg::bench::WindowBench client;
    const int n = static_cast<int>(state.range(0));
    // Two separate calls build the columns, and they come out equal: the same ids, names and
    // scores on both sides. Both lists travel in one record, under the keys for the own and the
    // other legion.
    war()->setScoresInfoList(rpg::Value::record({{"myLegionScoresList", members(n)}, {"otherLegionScoresList", members(n)}}));
    auto* frame = client.wm().getWindow<rpg::OutModel_LegionScroeFrame>("OutModel_LegionScroeFrame");
    client.timeFreshOpenings(state, frame, [frame] { frame->showWnd(); });
    // Counts both columns, so an argument of 100 is reported as 200 rows and 1000 as 2000. Keep
    // this in mind when comparing with the single-list benchmarks.
    state.counters["rows"] = static_cast<double>(2 * n);
}
BENCHMARK(BM_LegionWarBattleScoresFirstFill)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_LegionWarBattleScoresRefreshed(benchmark::State& state) {
    rpg::bench::WindowBench client;
    const int n = static_cast<int>(state.range(0));
    war()->setScoresInfoList(rpg::Value::record({{"myLegionScoresList", members(n)}, {"otherLegionScoresList", members(n)}}));
    auto* frame = client.wm().getWindow<rpg::OutModel_LegionScroeFrame>("OutModel_LegionScroeFrame");
    frame->showWnd();
    client.frames(5, 20);
    // One call refreshes the frame with both lists in place, so the time covers the two columns
    // together.
    for (auto _ : state) frame->refreshWindow();
    state.counters["rows"] = static_cast<double>(2 * n);
}
BENCHMARK(BM_LegionWarBattleScoresRefreshed)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
