// The fairy equipment list in a running client (WindowBench) with 100 and 1,000 pieces in the bag:
// the first fill of a freshly loaded list, and its refresh after an ITEM_UPDATE (one piece changed
// in the bag, the rows refilled in place).
#include <benchmark/benchmark.h>

#include "WindowBench.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Fairy/FairyEquipOperateFrame.h"

namespace {

void fillPieces(int n) {
    std::vector<rpg::Value> items;
    for (int id = 1; id <= n; ++id)
        items.push_back(rpg::Value::record({{"id", 1000 + id}, {"entry", 9001 + id % 3}, {"count", 1},
                                            {"enhance_level", 1 + id % 9}, {"equip_quality", 102}}));
    rpg::ItemSystem::getInstance()->setStoreItems(rpg::itemRefStore::FairyEquip, items);
}

rpg::FairyEquipOperateFrame* pieceList(rpg::bench::WindowBench& client) {
    return client.wm().getWindow<rpg::FairyEquipOperateFrame>("FairyEquipOperateFrame");
}

void BM_FairyEquipListFirstFill(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillPieces(static_cast<int>(state.range(0)));
    rpg::FairyEquipOperateFrame* list = pieceList(client);
    client.timeFreshOpenings(state, list, [list] {
        list->setOperation(1);
        list->showWnd();
    });
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_FairyEquipListFirstFill)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_FairyEquipListItemUpdate(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillPieces(static_cast<int>(state.range(0)));
    rpg::FairyEquipOperateFrame* list = pieceList(client);
    list->setOperation(1);
    list->showWnd();
    client.frames(12, 20);
    int level = 1;
    for (auto _ : state) {
        rpg::ItemSystem::getInstance()->updateItem(
            rpg::itemRefStore::FairyEquip,
            rpg::Value::record({{"id", 1001}, {"entry", 9002}, {"count", 1}, {"enhance_level", 1 + ++level % 9}}), false);
    }
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_FairyEquipListItemUpdate)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
