// The forge's lists in a running client (WindowBench) with 100 and 1,000 items in the stores: a
// recipe list's refresh (its material test sums the stores for every present material of every
// recipe) and the decomposition selector's first fill and rebuild (rows up to the page size, made
// only near the view).
#include <benchmark/benchmark.h>

#include <vector>

#include "WindowBench.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Item/EquipMake/EquipResolveFrame.h"
#include "game/ui/Item/EquipMake/WeaponMakeFrame.h"
#include "launch/framework/Event.h"

namespace {

// n items in the material and equipment stores each: materials of the sample recipes and grade-1
// swords.
void fillStores(int n) {
    std::vector<rpg::Value> materials, pieces;
    const int entries[] = {7001, 7002, 7004, 7301};
    for (int i = 1; i <= n; ++i) {
        materials.push_back(rpg::Value::record({{"id", 100000 + i}, {"entry", entries[i % 4]}, {"count", 1}}));
        pieces.push_back(rpg::Value::record(
            {{"id", 200000 + i}, {"entry", 5001}, {"count", 1}, {"equip_quality", 101}, {"enhance_level", 1 + i % 9}}));
    }
    rpg::ItemSystem::getInstance()->setStoreItems(rpg::itemRefStore::Material, materials);
    rpg::ItemSystem::getInstance()->setStoreItems(rpg::itemRefStore::Equip, pieces);
}

void BM_RecipeListRefreshed(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillStores(static_cast<int>(state.range(0)));
    client.show("WeaponMakeFrame");
    client.frames(5, 20);
    for (auto _ : state) rpg::FireEvent(rpg::EventDefine::ITEM_UPDATE);
    state.counters["items"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_RecipeListRefreshed)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_ResolveSelectorFirstFill(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillStores(static_cast<int>(state.range(0)));
    auto* selector = client.wm().getWindow<rpg::EquipResolveFrame>("EquipResolveFrame");
    client.timeFreshOpenings(state, selector, [selector] {
        selector->loadWnd();
        selector->showWnd();
    });
    state.counters["items"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ResolveSelectorFirstFill)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_ResolveSelectorRebuilt(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillStores(static_cast<int>(state.range(0)));
    client.show("EquipResolveFrame");
    client.frames(5, 20);
    for (auto _ : state) rpg::FireEvent(rpg::EventDefine::ITEM_UPDATE);
    state.counters["items"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ResolveSelectorRebuilt)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
