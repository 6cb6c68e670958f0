// The magic-stone windows in a running client (WindowBench): the activation window's stone rows with
// 100 and 1,000 stones of one colour (a first fill of a freshly loaded window and a refresh of the
// shown rows), its pet grid with 100 and 1,000 pets (the full refresh the pet list answer brings),
// and the formation overview's tab rebuild with 100 and 1,000 pets, each row's best pick looking
// through 1,000 bag pieces; the stone rooms' refresh with 100 and 1,000 green stones (first fill
// and refill) and the energy item picker's refresh with 100 and 1,000 energy items.
#include <benchmark/benchmark.h>

#include "WindowBench.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Gem/GemInlayFrame.h"
#include "game/ui/Gem/GemAddPowerFrame.h"
#include "game/ui/Gem/GemPetArrayFrame.h"
#include "game/ui/Gem/GemUpdateFrame.h"

namespace {

using rpg::Value;

// n pets with a few slots each.
void fillPets(int n) {
    Value pets = Value::table();
    for (int i = 1; i <= n; ++i) {
        Value slots = Value::table();
        slots.set(1100, i % 3 == 0 ? Value(7110) : Value(1));
        slots.set(1101, i % 2);
        pets.set(i, Value::record({{"id", i},
                                   {"entry", i % 2 ? 301 : 18000},
                                   {"name", "pet " + std::to_string(i)},
                                   {"quality", 1 + i % 5},
                                   {"level", 1 + i % 60},
                                   {"intimate", i % 97},
                                   {"magicStoneActiveList", slots}}));
    }
    rpg::PetSystem::getInstance()->setPetList(pets);
}

// n green stones, by themselves and needing their book in turn.
void fillStones(int n) {
    std::vector<Value> stones;
    for (int i = 1; i <= n; ++i)
        stones.push_back(Value::record({{"id", i}, {"entry", i % 2 ? 7110 : 7112}, {"count", 1}, {"stone_level", 1}}));
    rpg::ItemSystem::getInstance()->setStoreItems(rpg::itemRefStore::Gem, stones);
}

// n pieces of the four slots' kinds, of mixed stars and enhance levels.
void fillStoneBag(int n) {
    const int64_t entries[] = {5001, 5002, 5003, 5004, 5101, 5102};
    std::vector<Value> pieces;
    for (int i = 1; i <= n; ++i)
        pieces.push_back(Value::record({{"id", 100000 + i}, {"entry", entries[i % 6]}, {"count", 1}, {"enhance_level", 1 + i % 50}}));
    rpg::ItemSystem::getInstance()->setStoreItems(rpg::itemRefStore::Equip, pieces);
}

rpg::GemInlayFrame* gems(rpg::bench::WindowBench& client) {
    return client.wm().getWindow<rpg::GemInlayFrame>("GemInlayFrame");
}

void BM_GemRowsFirstFill(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillPets(3);
    fillStones(static_cast<int>(state.range(0)));
    rpg::GemInlayFrame* w = gems(client);
    client.timeFreshOpenings(state, w, [w] {
        w->loadWnd();
        w->showWnd();
    });
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_GemRowsFirstFill)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_GemRowsRefresh(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillPets(3);
    fillStones(static_cast<int>(state.range(0)));
    rpg::GemInlayFrame* w = gems(client);
    w->showWnd();
    client.frames(10, 50);
    for (auto _ : state) w->onRefreshList(Value());
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_GemRowsRefresh)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_GemPetGridRefresh(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillPets(static_cast<int>(state.range(0)));
    fillStones(10);
    rpg::GemInlayFrame* w = gems(client);
    w->showWnd();
    client.frames(10, 50);
    w->onChangePetWnd(Value());
    for (auto _ : state) w->onRefreshAllWnd(Value());
    state.counters["pets"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_GemPetGridRefresh)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_GemOverviewTabRebuild(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillPets(static_cast<int>(state.range(0)));
    fillStoneBag(1000);
    auto* w = client.wm().getWindow<rpg::GemPetArrayFrame>("GemPetArrayFrame");
    w->setArray({301, 18000, 0, 0, 0, 0});
    w->showWnd();
    client.frames(5, 20);
    for (auto _ : state) w->refreshByPetUpdate(Value());
    state.counters["pets"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_GemOverviewTabRebuild)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_GemRoomsFirstFill(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillStones(static_cast<int>(state.range(0)));
    auto* w = client.wm().getWindow<rpg::GemUpdateFrame>("GemUpdateFrame");
    client.timeFreshOpenings(state, w, [w] {
        w->loadWnd();
        w->showWnd();
    });
    state.counters["stones"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_GemRoomsFirstFill)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_GemRoomsRefresh(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillStones(static_cast<int>(state.range(0)));
    auto* w = client.wm().getWindow<rpg::GemUpdateFrame>("GemUpdateFrame");
    w->showWnd();
    client.frames(10, 50);
    for (auto _ : state) w->onRefresh();
    state.counters["stones"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_GemRoomsRefresh)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_GemEnergyPickerRefresh(benchmark::State& state) {
    rpg::bench::WindowBench client;
    std::vector<Value> items;
    for (int i = 1; i <= state.range(0); ++i)
        items.push_back(Value::record({{"id", 200000 + i}, {"entry", i % 2 ? 7170 : 7171}, {"count", 1}, {"equip_quality", 103}}));
    rpg::ItemSystem::getInstance()->setStoreItems(rpg::itemRefStore::JinPin, items);
    auto* w = client.wm().getWindow<rpg::GemAddPowerFrame>("GemAddPowerFrame");
    w->showWnd();
    client.frames(10, 50);
    for (auto _ : state) w->onRefresh();
    state.counters["items"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_GemEnergyPickerRefresh)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
