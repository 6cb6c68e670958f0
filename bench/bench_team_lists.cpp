// The team windows' long lists in a running client (WindowBench) at 100 and 1,000 rows: the pet pick
// of the team room over that many owned pets, the team list over that many open teams and the
// applications over that many applicants; each its first fill (the window freshly loaded and shown)
// and a refresh of the shown list.
#include <benchmark/benchmark.h>

#include <string>

#include "WindowBench.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/ui/Team/TeamApplyFrame.h"
#include "game/ui/Team/TeamFrame.h"
#include "game/ui/Team/TeamHeroListFrame.h"

namespace {

using rpg::Value;

// Puts generated rows into the pet and team systems, then times the windows that list them. A
// benchmark constructs a client, calls one fill function, looks its window up and opens it; the
// rows go to the systems' shared instances and are not passed to the window, so the fill comes
// before the opening. The first-fill benchmarks give the opening to timeFreshOpenings as a
// callback, while the refreshed ones open the window once and time refreshFrame alone. Player
// 10001 ties the pet data to its window: fillPets sets that member's defence and both pet
// benchmarks select the same id.
void fillPets(int n) {
    const int64_t entries[] = {301, 18000, 18001, 18010, 18006, 18030, 18031, 18032};
    Value records = Value::table();
    // The strength steps by 37 and wraps at 5000, so 100 pets come in rising order but 1,000 do
    // not: pet 135 gets 1000 + 4995 = 5995 and pet 136 drops to 1032.
    for (int i = 1; i <= n; ++i)
        records.set(i, Value::record({{"id", i},
                                      {"entry", entries[i % 8]},
                                      {"quality", 1 + i % 5},
                                      {"combateForce", 1000 + (i * 37) % 5000},
                                      {"level", 1 + i % 60}}));
    rpg::PetSystem::getInstance()->setPetList(records);
    // Both defending entries occur among the pets at either size: 301 where i % 8 is 0 and 18000
    // where it is 1.
    rpg::TeamSystem::getInstance()->setMemberDefenseByID(Value(10001), Value::list({301, 18000}));
}

// Teams cycle through 2, 3 and 1 members (i = 1, 2, 3), so rows differ in content. Names start at
// i * 3 + 1 and never collide: team 1 has players 4 and 5, team 2 has 7 to 9.
void fillTeams(int n) {
    Value list = Value::table();
    for (int i = 1; i <= n; ++i) {
        Value members = Value::table();
        for (int k = 1; k <= 1 + i % 3; ++k)
            members.push(Value::record({{"name", "Player " + std::to_string(i * 3 + k)}, {"level", 30}, {"body", 301},
                                        {"VipLevel", k % 2}}));
        list.push(Value::record({{"captainID", 30000 + i}, {"count", members.len()}, {"skytowerFloor", i % 40},
                                 {"membersList", members}}));
    }
    rpg::TeamSystem::getInstance()->setTeamList(Value::record({{"activity", 1}, {"teamCount", n}, {"teamList", list}}));
}

// Applicants are added one by one, not set as a whole list, and nothing here empties the list
// first; each benchmark therefore calls this once, right after constructing its client.
void fillApplicants(int n) {
    for (int i = 1; i <= n; ++i)
        rpg::TeamSystem::getInstance()->addApplyInfo(Value::record({{"id", 40000 + i},
                                                                    {"name", "Applicant " + std::to_string(i)},
                                                                    {"level", 20 + i % 40},
                                                                    {"body", 301},
                                                                    {"VipLevel", i % 4},
                                                                    {"skytowerFloor", i % 30}}));
}

template <class W>
W* windowOf(rpg::bench::WindowBench& client, const char* name) {
    return client.wm().getWindow<W>(name);
}

// The player id is set before the first load, so the window already knows whose pets it picks when
// the callback opens it.
void BM_TeamPetPickFirstFill(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillPets(static_cast<int>(state.range(0)));
    auto* pick = windowOf<rpg::TeamHeroListFrame>(client, "TeamHeroListFrame");
    pick->setPlayerID(10001);
    client.timeFreshOpenings(state, pick, [pick] {
        pick->loadWnd();
        pick->showWnd();
    });
    // This reports the number of rows asked for; it is not read back from the window.
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_TeamPetPickFirstFill)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_TeamPetPickRefreshed(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillPets(static_cast<int>(state.range(0)));
    auto* pick = windowOf<rpg::TeamHeroListFrame>(client, "TeamHeroListFrame");
    pick->setPlayerID(10001);
    pick->loadWnd();
    pick->showWnd();
    // Frames run before the loop keep work left over from the showing out of the timed refreshes.
    client.frames(5, 20);
    // No frame runs inside the loop, so work that a refresh leaves to a later frame is not part of
    // the figure.
    for (auto _ : state) pick->refreshFrame();
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_TeamPetPickRefreshed)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_TeamListFirstFill(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillTeams(static_cast<int>(state.range(0)));
    auto* list = windowOf<rpg::TeamFrame>(client, "TeamFrame");
    // This opening has two more steps than the other windows': FrameshowAction between load and
    // show, and SetType(1) once shown, the same number fillTeams gives as the activity.
    client.timeFreshOpenings(state, list, [list] {
        list->loadWnd();
        list->FrameshowAction();
        list->showWnd();
        list->SetType(1);
    });
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_TeamListFirstFill)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// FrameshowAction and SetType are not called here, so the refresh runs on whatever type the window
// has after loading and showing. Keep that in mind when comparing it with the first fill.
void BM_TeamListRefreshed(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillTeams(static_cast<int>(state.range(0)));
    auto* list = windowOf<rpg::TeamFrame>(client, "TeamFrame");
    list->loadWnd();
    list->showWnd();
    client.frames(5, 20);
    for (auto _ : state) list->refreshFrame();
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_TeamListRefreshed)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_TeamApplicationsFirstFill(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillApplicants(static_cast<int>(state.range(0)));
    auto* list = windowOf<rpg::TeamApplyFrame>(client, "TeamApplyFrame");
    client.timeFreshOpenings(state, list, [list] {
        list->loadWnd();
        list->showWnd();
    });
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_TeamApplicationsFirstFill)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_TeamApplicationsRefreshed(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillApplicants(static_cast<int>(state.range(0)));
    auto* list = windowOf<rpg::TeamApplyFrame>(client, "TeamApplyFrame");
    list->loadWnd();
    list->showWnd();
    client.frames(5, 20);
    for (auto _ : state) list->refreshFrame();
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_TeamApplicationsRefreshed)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
