// The collection map in a running client (WindowBench) with 100 and 1,000 owned pets and as many
// advance rows: the refresh of the shown map (every spot's head and lock set, the locks of the
// owned pets' targets lifted), once called directly and once through a PET_UPDATE.
#include <benchmark/benchmark.h>

#include <vector>

#include "WindowBench.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/PetInvite/InviteChainFrame.h"
#include "launch/framework/Event.h"

namespace {

using rpg::Value;

// The sample's pets that hold a spot, and some that do not.
const std::vector<int64_t> kEntries = {301, 18000, 18001, 18006, 18030, 18031, 18032, 18002,
                                       18007, 11,    12,    15,    18034, 18010, 90001};

// n owned pets cycling over the entries, and n advance rows spread over the same entries as
// sources, every fourth with a hidden target.
void fill(int n) {
    Value records = Value::table();
    for (int i = 1; i <= n; ++i)
        records.set(i, Value::record({{"id", i}, {"entry", kEntries[static_cast<size_t>(i) % kEntries.size()]}}));
    rpg::PetSystem::getInstance()->setPetList(records);
    Value advance = rpg::GetDataTable("PetAdvanceConfig");
    for (int i = 0; i < n; ++i) {
        const int64_t source = kEntries[static_cast<size_t>(i) % kEntries.size()];
        if (!advance.get(source).isTable()) advance.set(source, Value::table());
        const int64_t target = i < static_cast<int>(kEntries.size()) ? kEntries[static_cast<size_t>(i * 7) % kEntries.size()]
                                                                     : 100000 + i;
        advance.get(source).set(target, Value::record({{"level", 20}, {"hideId", i % 4 == 0 ? kEntries[static_cast<size_t>(i) % 5] : 0}}));
    }
}

rpg::InviteChainFrame* shownMap(rpg::bench::WindowBench& client, int n) {
    fill(n);
    auto* map = client.wm().getWindow<rpg::InviteChainFrame>("InviteChainFrame");
    map->showWnd();
    client.frames(2, 16);
    return map;
}

void BM_InviteChainRefresh(benchmark::State& state) {
    rpg::bench::WindowBench client;
    rpg::InviteChainFrame* map = shownMap(client, static_cast<int>(state.range(0)));
    for (auto _ : state) map->refreshSpots();
    map->hideWnd();
}
BENCHMARK(BM_InviteChainRefresh)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_InviteChainPetUpdate(benchmark::State& state) {
    rpg::bench::WindowBench client;
    rpg::InviteChainFrame* map = shownMap(client, static_cast<int>(state.range(0)));
    for (auto _ : state) rpg::FireEvent(rpg::EventDefine::PET_UPDATE, Value());
    map->hideWnd();
}
BENCHMARK(BM_InviteChainPetUpdate)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
