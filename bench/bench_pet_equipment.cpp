// The pet equipment window in a running client (WindowBench) with 100, 1,000 and 10,000 pieces of
// the slot's type in the bag: the first opening, the refresh that an item update brings while the
// list shows, one frame of the list scrolled by a finger, and the close.
#include <benchmark/benchmark.h>

#include <vector>

#include "WindowBench.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Pet/ChangeEquipmentFrame.h"
#include "launch/framework/Event.h"

namespace {

using rpg::Value;

// One pet of level 30 and n weapons of mixed quality, score and level in the bag.
void fillBag(int n) {
    Value pets = Value::table();
    pets.set(1, Value::record({{"id", 1}, {"entry", 11}, {"name", "pet"}, {"quality", 5}, {"level", 30}}));
    rpg::PetSystem::getInstance()->setPetList(pets);
    const int64_t entries[] = {5001, 5002, 5004, 5005};
    std::vector<Value> pieces;
    for (int i = 1; i <= n; ++i)
        pieces.push_back(Value::record({{"id", i},
                                        {"entry", entries[i % 4]},
                                        {"count", 1},
                                        {"equip_quality", 100 + i % 5},
                                        {"equip_score", (i * 37) % 500},
                                        {"enhance_level", 1 + i % 50}}));
    rpg::ItemSystem::getInstance()->setStoreItems(rpg::itemRefStore::Equip, pieces);
}

rpg::ChangeEquipmentFrame* equipment(rpg::bench::WindowBench& client) {
    auto* w = client.wm().getWindow<rpg::ChangeEquipmentFrame>("ChangeEquipmentFrame");
    w->setEquipType(rpg::opItemType::ITEM_TYPE_WEAPON);
    w->setSubordinateId(1);
    w->setPetLevel(30);
    return w;
}

// A freshly loaded window shown: the refresh makes every row.
void BM_PetEquipmentFirstShow(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillBag(static_cast<int>(state.range(0)));
    rpg::ChangeEquipmentFrame* w = equipment(client);
    client.timeFreshOpenings(state, w, [w] {
        w->loadWnd();
        w->showWnd();
    });
}
BENCHMARK(BM_PetEquipmentFirstShow)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// ITEM_UPDATE while the list shows: candidates gathered and sorted again, every row refilled.
void BM_PetEquipmentRefresh(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillBag(static_cast<int>(state.range(0)));
    rpg::ChangeEquipmentFrame* w = equipment(client);
    w->loadWnd();
    w->showWnd();
    client.frames(5, 20);
    for (auto _ : state) rpg::FireEvent(rpg::EventDefine::ITEM_UPDATE, Value::record({{"store", rpg::itemRefStore::Equip}}));
}
BENCHMARK(BM_PetEquipmentRefresh)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_PetEquipmentScrollFrame(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillBag(static_cast<int>(state.range(0)));
    rpg::ChangeEquipmentFrame* w = equipment(client);
    w->loadWnd();
    w->showWnd();
    client.frames(5, 20);
    client.timeScrollFrames(state, w->mElemList.get<rpg::ui::ScrollArea>("listWnd"));
}
BENCHMARK(BM_PetEquipmentScrollFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_PetEquipmentClose(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillBag(static_cast<int>(state.range(0)));
    rpg::ChangeEquipmentFrame* w = equipment(client);
    client.timeCloses(state, w, [w] {
        w->loadWnd();
        w->showWnd();
    });
}
BENCHMARK(BM_PetEquipmentClose)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
