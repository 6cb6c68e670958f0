// The legion list in a running client (WindowBench) with 100 and 1,000 legions: the first fill of a
// freshly loaded list (every row made, the list sorted) and a refresh of the shown list (rows
// refilled in place and sorted again), each as the list answer announces it.
#include <benchmark/benchmark.h>

#include "WindowBench.h"
#include "game/logic/systems/ClubSystem.h"
#include "game/ui/Legion/LegionListFrame.h"

namespace {

// n legions of few levels and forces, so that the sort reaches the creation times and the ids; every
// fifth is allied with the hero's legion and every seventh applied to.
void fillLegions(int n) {
    rpg::LegionListBody list;
    rpg::LegionApplyListBody applied;
    for (int id = 1; id <= n; ++id) {
        rpg::LegionEntryField e;
        e.clubId = id, e.name = "Legion " + std::to_string(id), e.leader = "Leader", e.level = id % 5;
        e.allCount = 10, e.maxCount = 30, e.combateForce = 1000 * (id % 3), e.icon = 1 + id % 8;
        e.createTime = "26-0" + std::to_string(1 + id % 9) + "-1" + std::to_string(id % 10) + " 10:00:00";
        e.notice = "A notice";
        if (id % 5 == 0) e.unions = {n + 1};
        list.legions.push_back(std::move(e));
        if (id % 7 == 0) applied.clubIds.push_back(id);
    }
    rpg::ClubSystem::getInstance()->takeApplyList(applied);
    rpg::ClubSystem::getInstance()->takeList(list);
}

rpg::LegionListFrame* legionList(rpg::bench::WindowBench& client) {
    return client.wm().getWindow<rpg::LegionListFrame>("LegionListFrame");
}

void BM_LegionListFirstFill(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillLegions(static_cast<int>(state.range(0)));
    rpg::LegionListFrame* list = legionList(client);
    client.timeFreshOpenings(state, list, [list] {
        list->loadWnd();
        list->setAndShowByType(2, "SecondMenuFrame/legion");
        list->onRefresh();
    });
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_LegionListFirstFill)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_LegionListRefreshed(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillLegions(static_cast<int>(state.range(0)));
    rpg::LegionListFrame* list = legionList(client);
    list->loadWnd();
    list->setAndShowByType(2, "SecondMenuFrame/legion");
    list->onRefresh();
    client.frames(5, 20);
    for (auto _ : state) list->onRefresh();
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_LegionListRefreshed)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
