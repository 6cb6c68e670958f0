// The fairy equipment list in a running client (WindowBench) with 100 and 1,000 pieces in the bag:
// the first fill of a freshly loaded list, and its refresh after an ITEM_UPDATE (one piece changed
// in the bag, the rows refilled in place). Beside it the slot picker with 100 and 1,000 pieces of its
// type (first fill, and the rebuild at FAIRY_UPDATE) and the decomposition's refresh at ITEM_UPDATE
// with 100 and 1,000 pieces in the bag (rows up to the bag page).
#include <benchmark/benchmark.h>

#include "WindowBench.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/FairySystem.h"
#include "game/ui/Fairy/FairyEquipDecomposeFrame.h"
#include "game/ui/Fairy/FairyEquipFrame.h"
#include "game/ui/Fairy/FairyEquipOperateFrame.h"
#include "launch/framework/Event.h"

namespace {

void fillPieces(int n, int kinds = 3) {
    std::vector<rpg::Value> items;
    for (int id = 1; id <= n; ++id)
        items.push_back(rpg::Value::record({{"id", 1000 + id}, {"entry", 9001 + id % kinds}, {"count", 1},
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
BENCHMARK(BM_FairyEquipListFirstFill)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_FairyEquipListItemUpdate)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The slot picker of the weapon slot over a fairy, every piece a weapon.
rpg::FairyEquipFrame* weaponPicker(rpg::bench::WindowBench& client, int pieces) {
    rpg::FairySystem::getInstance()->setFairyList({rpg::Value::record({{"id", 1}, {"entryId", 18101}, {"level", 3}})});
    fillPieces(pieces, 1);
    auto* picker = client.wm().getWindow<rpg::FairyEquipFrame>("FairyEquipFrame");
    picker->setEquipTypeAndFairyEntryId(rpg::opItemType::ITEM_TYPE_FAIRY_WEAPON, rpg::Value(18101), rpg::Value(1));
    return picker;
}

void BM_FairySlotPickerFirstFill(benchmark::State& state) {
    rpg::bench::WindowBench client;
    rpg::FairyEquipFrame* picker = weaponPicker(client, static_cast<int>(state.range(0)));
    client.timeFreshOpenings(state, picker, [picker] { picker->showWnd(); });
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_FairySlotPickerFirstFill)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_FairySlotPickerRefill(benchmark::State& state) {
    rpg::bench::WindowBench client;
    rpg::FairyEquipFrame* picker = weaponPicker(client, static_cast<int>(state.range(0)));
    picker->showWnd();
    client.frames(12, 20);
    for (auto _ : state) rpg::FireEvent(rpg::EventDefine::FAIRY_UPDATE);
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_FairySlotPickerRefill)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_FairyDecomposeRefresh(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillPieces(static_cast<int>(state.range(0)));
    auto* list = client.wm().getWindow<rpg::FairyEquipDecomposeFrame>("FairyEquipDecomposeFrame");
    list->loadWnd();
    list->showWnd();
    client.frames(12, 20);
    for (auto _ : state) rpg::FireEvent(rpg::EventDefine::ITEM_UPDATE);
    state.counters["rows"] = static_cast<double>(list->listedIds().size());
}
BENCHMARK(BM_FairyDecomposeRefresh)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
