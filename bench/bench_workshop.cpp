// The workshop's lists at 100 and 1,000 rows: the equipment selector's first fill and its refill
// after an item update, and the equipment stones' list refreshed.
#include <benchmark/benchmark.h>

#include <vector>

#include "WindowBench.h"
#include "core/Value.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Item/EquipMake/EquipAddGemFrame.h"
#include "game/ui/Item/EquipMake/EquipChangeAttributeFrame.h"
#include "launch/framework/Event.h"

namespace {

// n pieces of one grade (the grade-1 iron sword, at the top quality) in the bag.
void fillPieces(int n) {
    std::vector<rpg::Value> pieces;
    // Ids run from 300001, so even 10,000 pieces end at 310000, below the stones' ids from 400000.
    // The enhance level cycles through 1 to 30 (i = 29 gives 30, i = 30 gives 1), while the score
    // is i itself, so no two pieces tie on it.
    for (int i = 1; i <= n; ++i)
        pieces.push_back(rpg::Value::record({{"id", 300000 + i},
                                             {"entry", 5001},
                                             {"count", 1},
                                             {"equip_quality", 103},
                                             {"enhance_level", 1 + i % 30},
                                             {"equip_score", i}}));
    rpg::ItemSystem::getInstance()->setStoreItems(rpg::itemRefStore::Equip, pieces);
}

// n stones of the eleven listed kinds and their ten levels.
void fillStones(int n) {
    // The bases lie at least ten apart, so adding a level offset of 0 to 9 never makes two kinds
    // share an entry.
    const int bases[] = {131, 211, 101, 111, 151, 201, 181, 241, 171, 191, 221};
    std::vector<rpg::Value> stones;
    // The kind changes at each stone and the level after every eleven: i = 25 takes base 111 and
    // offset 2, entry 60113. After 110 stones the entries repeat under new ids.
    for (int i = 0; i < n; ++i)
        stones.push_back(rpg::Value::record(
            {{"id", 400000 + i}, {"entry", 60000 + bases[i % 11] + (i / 11) % 10}, {"count", 1 + i % 5}}));
    rpg::ItemSystem::getInstance()->setStoreItems(rpg::itemRefStore::EquipStone, stones);
}

void BM_WorkshopSelectorFirstFill(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillPieces(static_cast<int>(state.range(0)));
    auto* selector = client.wm().getWindow<rpg::EquipChangeAttributeFrame>("EquipChangeAttributeFrame");
    // Loading is inside the callback, so each opening it performs includes the window's load as
    // well as the fill.
    client.timeFreshOpenings(state, selector, [selector] {
        selector->loadWnd();
        selector->setWndTypeAndShow(rpg::Value(rpg::EquipChangeAttributeFrame::Intensify));
    });
    state.counters["items"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_WorkshopSelectorFirstFill)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_WorkshopSelectorRefilled(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillPieces(static_cast<int>(state.range(0)));
    auto* selector = client.wm().getWindow<rpg::EquipChangeAttributeFrame>("EquipChangeAttributeFrame");
    selector->setWndTypeAndShow(rpg::Value(rpg::EquipChangeAttributeFrame::Intensify));
    // One second of client time (20 frames of 50 ms) passes before the loop, keeping the opening's
    // own frames out of the figure.
    client.frames(20, 50);
    // No frame runs in the loop, so work a listener leaves for a later frame is not counted. The
    // bag stays the same between events.
    for (auto _ : state) rpg::FireEvent(rpg::EventDefine::ITEM_UPDATE);
    state.counters["items"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_WorkshopSelectorRefilled)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_WorkshopStoneListRefreshed(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillStones(static_cast<int>(state.range(0)));
    // This piece must be stored before the window opens, since it is looked up below by its id, 1.
    rpg::ItemSystem::getInstance()->setStoreItems(
        rpg::itemRefStore::Equip,
        {rpg::Value::record({{"id", 1}, {"entry", 5002}, {"count", 1}, {"equip_quality", 103}, {"enhance_level", 40}})});
    auto* stones = client.wm().getWindow<rpg::EquipAddGemFrame>("EquipAddGemFrame");
    stones->loadWnd();
    stones->setEquipInfoAndShow(rpg::Value(static_cast<rpg::Object*>(rpg::ItemSystem::getInstance()->getItemById(1))));
    client.frames(12, 20);
    for (auto _ : state) rpg::FireEvent(rpg::EventDefine::ITEM_UPDATE);
    state.counters["items"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_WorkshopStoneListRefreshed)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
