// The legion hub's long lists in a running client (WindowBench): the members page, the warehouse
// page and the allocation record, each first filled on a freshly loaded hub or window and then
// refreshed in place, as their answers announce them. The member list is held to 500 members by the
// game-logic layer, so the members page runs at 100 and 500.
#include <benchmark/benchmark.h>

#include "WindowBench.h"
#include "game/logic/systems/ClubSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Legion/LegionAllocationFrames.h"
#include "game/ui/Legion/LegionFrame.h"
#include "game/ui/Legion/LegionMemberWindow.h"
#include "game/ui/Legion/LegionWarehouseWindow.h"

namespace {

// Times how three legion lists fill, using generated records in place of server answers. Each
// benchmark starts a client, hands one list to the ClubSystem singleton and only then opens the
// window that shows it. The first-fill versions leave the repeated openings to timeFreshOpenings,
// while the refreshed ones open once, let some frames run and time onRefresh alone. The list has
// to be stored before the window is filled, since the timed calls carry no data themselves.
void fillMembers(int n) {
    rpg::LegionMemberListBody list;
    for (int i = 1; i <= n; ++i) {
        // One member gets post 1, two get post 2, five get post 3 and the rest post 7, so 92 of
        // 100 members share the last post.
        const int32_t post = i == 1 ? 1 : i <= 3 ? 2 : i <= 8 ? 3 : 7;
        list.members.push_back({20000 + i, "Member " + std::to_string(i), 20 + i % 40, 301, i % 4, post, i, i % 30,
                                i % 2, i % 2 ? 0 : 1782900000 + i});
    }
    rpg::ClubSystem::getInstance()->takeMemberList(list);
}

// Every group, a queue on every third item and a store time on every fifth.
void fillWarehouse(int n) {
    const int32_t entries[] = {5001, 5101, 6001, 6002, 7001, 7002, 7202};
    rpg::LegionWarehouseBody body;
    // Entries repeat every seven items, starting from the second: item 1 is 5101 and item 7 is
    // 5001. Item 15 is the first with both a queue and a store time.
    for (int i = 1; i <= n; ++i)
        body.items.push_back({i, entries[i % 7], 1, i % 3 == 0 ? "{20001, 20002, 10001}" : "",
                              i % 5 == 0 ? 1782900000 + i : 0});
    rpg::ClubSystem::getInstance()->takeWarehouse(body);
}

void fillAllotments(int n) {
    rpg::LegionRecordBody body;
    // Only the offset wraps, as % binds tighter than +: record 269 gets 9953 and record 270 gets
    // 17. Times rise throughout a run of 100 but drop back three times in a run of 1000.
    for (int i = 1; i <= n; ++i) body.records.push_back({"Member " + std::to_string(i), 5101, 1 + i % 3, 1782000000 + i * 37 % 9973});
    rpg::ClubSystem::getInstance()->takeAllotRecord(body);
}

rpg::LegionFrame* hub(rpg::bench::WindowBench& client) { return client.wm().getWindow<rpg::LegionFrame>("LegionFrame"); }

// Loads and shows the hub before switching to the page at index. The cast gives null when that
// page is not a Page, and callers use the result at once, so type and index must be changed
// together: 2 goes with LegionMemberWindow, 5 with LegionWarehouseWindow.
template <class Page>
Page* openPage(rpg::LegionFrame* legion, int index) {
    legion->loadWnd();
    legion->showWnd();
    legion->onShortOpen(index);
    return dynamic_cast<Page*>(legion->page(index));
}

void BM_LegionMembersFirstFill(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillMembers(static_cast<int>(state.range(0)));
    rpg::LegionFrame* legion = hub(client);
    // The callback does the hub's load, show and page switch as well as the fill, because openPage
    // runs inside it.
    client.timeFreshOpenings(state, legion, [legion] { openPage<rpg::LegionMemberWindow>(legion, 2)->onRefresh(); });
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_LegionMembersFirstFill)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_LegionMembersRefreshed(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillMembers(static_cast<int>(state.range(0)));
    auto* page = openPage<rpg::LegionMemberWindow>(hub(client), 2);
    page->onRefresh();
    // Runs ahead of the loop, so neither these frames nor the first fill count in the refresh
    // time.
    client.frames(5, 20);
    for (auto _ : state) page->onRefresh();
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_LegionMembersRefreshed)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_LegionWarehouseFirstFill(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillWarehouse(static_cast<int>(state.range(0)));
    rpg::LegionFrame* legion = hub(client);
    client.timeFreshOpenings(state, legion, [legion] { openPage<rpg::LegionWarehouseWindow>(legion, 5)->onRefresh(); });
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_LegionWarehouseFirstFill)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_LegionWarehouseRefreshed(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillWarehouse(static_cast<int>(state.range(0)));
    auto* page = openPage<rpg::LegionWarehouseWindow>(hub(client), 5);
    page->onRefresh();
    client.frames(5, 20);
    for (auto _ : state) page->onRefresh();
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_LegionWarehouseRefreshed)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_LegionAllotRecordFirstFill(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillAllotments(static_cast<int>(state.range(0)));
    auto* record = client.wm().getWindow<rpg::LegionAllotRecordFrame>("LegionAllotRecordFrame");
    // No loadWnd here, unlike the hub's callbacks: this window is opened on its own, without
    // openPage.
    client.timeFreshOpenings(state, record, [record] {
        record->showWnd();
        record->onRefresh();
    });
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_LegionAllotRecordFirstFill)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_LegionAllotRecordRefreshed(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillAllotments(static_cast<int>(state.range(0)));
    auto* record = client.wm().getWindow<rpg::LegionAllotRecordFrame>("LegionAllotRecordFrame");
    record->showWnd();
    record->onRefresh();
    client.frames(5, 20);
    // The stored records stay the same between iterations, so each pass shows the same rows again.
    for (auto _ : state) record->onRefresh();
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_LegionAllotRecordRefreshed)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
