// The point-exchange shop's rebuild (ITEM_SELL_LIST of its shop) and its HERO_INFO_UPDATE refresh,
// the camp war's kill feed rebuilt and the camp war history listed, at 100 and 1,000 rows (compare
// BM_ListRowsBuilt and BM_ListRowsRefreshed).
#include <benchmark/benchmark.h>

#include <vector>

#include "WindowBench.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/WarfareDefines.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/TimedActivities.h"
#include "game/ui/Activity/CampWar/CampWarFrame.h"
#include "game/ui/Activity/CampWar/CampWarHistoryFrame.h"
#include "game/ui/Activity/Warfare/WarfarePointShops.h"
#include "launch/framework/Event.h"

namespace {

using rpg::Value;

// n goods of the solo tournament's shop, each with a sell row of its own entry.
rpg::PointShopFrame* openShop(rpg::bench::WindowBench& client, int n) {
    std::vector<int64_t> entries;
    // The goods take their entries from the loaded item table, so each one names an item that has
    // a config row. The table must hold at least one row, because the remainder below divides by
    // the number of entries.
    for (const auto& [key, row] : *rpg::GetDataTable("ItemConfig").tablePtr()) entries.push_back(key.toInteger());
    const Value rows = rpg::GetDataTable("SellItemConfig");
    std::vector<Value> goods;
    for (int k = 0; k < n; ++k) {
        const int64_t entry = entries[static_cast<size_t>(k) % entries.size()];
        // Only the first pass over the entries adds sell rows, so an entry never gets a second
        // one. With 40 entries, k = 43 wraps to entries[3] and relies on the row 500003 written
        // when k was 3.
        if (k < static_cast<int>(entries.size()))
            rows.set(Value(500000 + k), Value::record({{"Id", 500000 + k}, {"shopId", rpg::WUDOU_SELLID}, {"itemEntry", entry},
                                                       {"price", 10 + k % 50}, {"limit", k % 3}, {"unit", 12}}));
        // The id grows with k even where the entry repeats, so goods of the same item stay
        // separate pieces.
        goods.push_back(Value::record({{"id", 600000 + k}, {"entry", entry}, {"count", 1}, {"sellId", rpg::WUDOU_SELLID}}));
    }
    rpg::ItemSystem::getInstance()->setStoreItems(rpg::itemRefStore::NpcShop, goods);
    // The balance of 30 lies inside the price range of 10 to 59, so the list mixes prices below
    // and above it.
    rpg::GetActivityAs<rpg::WarfareActivity>(rpg::ActivityDefine::Warfare)->setWarfarePoint(30);
    auto* shop = client.wm().getWindow<rpg::PointShopFrame>("WarfareExchangeFrame");
    shop->showWnd();
    // The opening and its first frames run here, ahead of the callers' timed loops, and so stay
    // out of the measurement.
    client.frames(12, 20);
    return shop;
}

void BM_PointShopRebuilt(benchmark::State& state) {
    rpg::bench::WindowBench client;
    auto* shop = openShop(client, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        rpg::FireEvent(rpg::EventDefine::ITEM_SELL_LIST, Value::record({{"sellId", rpg::WUDOU_SELLID}}));
        // The frame belongs to the timed work: an iteration covers the event's handlers and
        // anything they leave for the next frame.
        client.frames(1, 16);
    }
    state.counters["rows"] = static_cast<double>(state.range(0));
    shop->hideWnd();
}
BENCHMARK(BM_PointShopRebuilt)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The setup and the frame per iteration match the rebuild benchmark, so the two times differ only
// by what each event sets off.
void BM_PointShopRefreshed(benchmark::State& state) {
    rpg::bench::WindowBench client;
    auto* shop = openShop(client, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        rpg::FireEvent(rpg::EventDefine::HERO_INFO_UPDATE);
        client.frames(1, 16);
    }
    state.counters["rows"] = static_cast<double>(state.range(0));
    shop->hideWnd();
}
BENCHMARK(BM_PointShopRefreshed)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The feed shows what the camp war object keeps: at most its newest kMaxRecords.
void BM_CampWarFeedRebuilt(benchmark::State& state) {
    rpg::bench::WindowBench client;
    auto* war = rpg::GetActivityAs<rpg::CampWarActivity>(rpg::ActivityDefine::CampWar);
    Value records = Value::table();
    // The two sides are always opposite: k = 0 gives winner 1 and loser 2, k = 1 the reverse. The
    // mix of sides and counts repeats every 12 records.
    for (int k = 0; k < state.range(0); ++k)
        records.push(Value::record({{"winSide", 1 + k % 2}, {"lostSide", 2 - k % 2}, {"winName", "Aurora"}, {"lostName", "Dusk<"},
                                    {"liansha", k % 4}, {"zhongjiels", k % 3}, {"point", 10}}));
    war->setRecordList(records);
    war->setActTimeLeft(1800);
    auto* screen = client.wm().getWindow<rpg::CampWarFrame>("CampWarFrame");
    screen->showWnd();
    client.frames(2, 16);
    for (auto _ : state) {
        screen->updateBattleRecord();
        client.frames(1, 16);
    }
    // Read back from the war object, since the list it keeps can be shorter than the argument.
    state.counters["rows"] = static_cast<double>(war->getRecordList().len());
    screen->hideWnd();
}
BENCHMARK(BM_CampWarFeedRebuilt)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_CampWarHistoryListed(benchmark::State& state) {
    rpg::bench::WindowBench client;
    auto* war = rpg::GetActivityAs<rpg::CampWarActivity>(rpg::ActivityDefine::CampWar);
    Value history = Value::table();
    // Times step back by 86400 per row, and odd rows have an empty second rank. The product is
    // computed in int, which holds for 10,000 rows but would overflow from k = 24856.
    for (int k = 0; k < state.range(0); ++k)
        history.push(Value::record({{"time", 1766430000 - k * 86400}, {"winSide", 1 + k % 2}, {"rank1", "Aurora"},
                                    {"rank2", k % 2 ? "" : "Bramble"}, {"rank3", "Cinder"}}));
    war->setWarHistory(history);
    auto* list = client.wm().getWindow<rpg::CampWarHistoryFrame>("CampWarHistoryFrame");
    list->showWnd();
    client.frames(2, 16);
    for (auto _ : state) {
        // Called directly on unchanged history, so every iteration lists the same rows.
        list->refreshList();
        client.frames(1, 16);
    }
    state.counters["rows"] = static_cast<double>(state.range(0));
    list->hideWnd();
}
BENCHMARK(BM_CampWarHistoryListed)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
