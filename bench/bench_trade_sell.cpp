// The trading post's sell window and black market in a running client (WindowBench) with 100 and
// 1,000 held stacks or offers: the equipment and materials pages' first fill after a showing and
// their refresh after a bag change, choose-all in batch mode, and the black market's fill by a list
// answer and one countdown tick.
#include <benchmark/benchmark.h>

#include "WindowBench.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/TradeData.h"
#include "game/ui/Deal/BlackMarketFrame.h"
#include "game/ui/Deal/GoodSell/SellPage.h"
#include "game/ui/Deal/GoodSellFrame.h"
#include "launch/framework/Event.h"

namespace {

rpg::Value entry(int id, int amount) {
    return rpg::Value::record({{"entryId", id},
                               {"buy_price", rpg::Value::record({{"unit", 1}, {"amount", 0}})},
                               {"sell_price", rpg::Value::record({{"unit", 1}, {"amount", amount}})},
                               {"buy_count", 0},
                               {"buy_max", 0},
                               {"sell_count", 0},
                               {"sell_max", -1}});
}

// n stacks of the store, over the entries given, and the trade list of the deal type buying them.
void holdStacks(int store, int n, const std::vector<int>& entries, int dealType) {
    rpg::ItemStore* s = rpg::ItemSystem::getInstance()->getStore(store);
    s->clear();
    for (int i = 0; i < n; ++i)
        s->put(std::make_shared<rpg::Item>(
            rpg::Value::record({{"id", 5000 + i},
                                {"entry", entries[static_cast<size_t>(i) % entries.size()]},
                                {"count", 1 + i % 7},
                                {"store", store},
                                {"equip_quality", 100 + i % 5}}),
            true));
    rpg::Value list = rpg::Value::table();
    for (int e : entries) list.push(entry(e, 50));
    rpg::ItemSystem::getInstance()->setDealList(list, dealType);
}

const std::vector<int> kCores = {40090, 40091, 40092, 40094};
const std::vector<int> kOres = {7002};

rpg::GoodSellFrame* sellWindow(rpg::bench::WindowBench& client) {
    auto* sell = client.wm().getWindow<rpg::GoodSellFrame>("GoodSellFrame");
    sell->loadWnd();
    return sell;
}

void openTab(rpg::GoodSellFrame* sell, int tab) {
    sell->loadWnd();
    sell->showWnd();
    if (tab != 1) sell->openTab(tab);
    rpg::FireEvent(rpg::EventDefine::ITEM_LINGSHI_SHOP_LIST);
}

void BM_TradeSellPageFirstFill(benchmark::State& state) {
    rpg::bench::WindowBench client;
    const bool equip = state.range(1) == 1;
    const int n = static_cast<int>(state.range(0));
    if (equip) holdStacks(rpg::itemRefStore::JinPin, n, kCores, rpg::trade::kEquip);
    else holdStacks(rpg::itemRefStore::Material, n, kOres, rpg::trade::kMaterial);
    rpg::GoodSellFrame* sell = sellWindow(client);
    client.timeFreshOpenings(state, sell, [sell, equip] { openTab(sell, equip ? 1 : 2); });
    state.counters["rows"] = static_cast<double>(n);
}
BENCHMARK(BM_TradeSellPageFirstFill)
    ->Args({100, 1})->Args({1000, 1})->Args({100, 2})->Args({1000, 2})
    ->ArgNames({"stacks", "tab"})->Unit(benchmark::kMillisecond);

// The refresh after a bag change: the window leaves batch mode; the materials page rebuilds its
// rows, the equipment page waits for the next list, which the loop announces too.
void BM_TradeSellPageRefreshAfterBagChange(benchmark::State& state) {
    rpg::bench::WindowBench client;
    const bool equip = state.range(1) == 1;
    const int n = static_cast<int>(state.range(0));
    if (equip) holdStacks(rpg::itemRefStore::JinPin, n, kCores, rpg::trade::kEquip);
    else holdStacks(rpg::itemRefStore::Material, n, kOres, rpg::trade::kMaterial);
    rpg::GoodSellFrame* sell = sellWindow(client);
    openTab(sell, equip ? 1 : 2);
    client.frames(n + 10, 50);
    for (auto _ : state) {
        rpg::FireEvent(rpg::EventDefine::ITEM_UPDATE);
        if (equip) rpg::FireEvent(rpg::EventDefine::ITEM_LINGSHI_SHOP_LIST);
    }
    state.counters["rows"] = static_cast<double>(n);
}
BENCHMARK(BM_TradeSellPageRefreshAfterBagChange)
    ->Args({100, 1})->Args({1000, 1})->Args({100, 2})->Args({1000, 2})
    ->ArgNames({"stacks", "tab"})->Unit(benchmark::kMillisecond);

// Choose-all in batch mode on the materials page: every row chosen, the total and the report.
void BM_TradeSellChooseAll(benchmark::State& state) {
    rpg::bench::WindowBench client;
    const int n = static_cast<int>(state.range(0));
    holdStacks(rpg::itemRefStore::Material, n, kOres, rpg::trade::kMaterial);
    rpg::GoodSellFrame* sell = sellWindow(client);
    openTab(sell, 2);
    client.frames(n + 10, 50);
    sell->onClickBatch(rpg::Value());
    for (auto _ : state) sell->page(2)->chooseAll();
    state.counters["rows"] = static_cast<double>(n);
}
BENCHMARK(BM_TradeSellChooseAll)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

rpg::Value offers(int n) {
    static const int kGoods[] = {6001, 6002, 6003, 40053, 40085};
    rpg::Value list = rpg::Value::table();
    for (int i = 0; i < n; ++i)
        list.push(rpg::Value::record({{"itemEntry", kGoods[i % 5]},
                                      {"itemPrize", rpg::Value::record({{"unit", 1 + i % 2}, {"amount", 10 + i}})},
                                      {"curCount", 5},
                                      {"limitButCount", 2},
                                      {"timeHour", 23},
                                      {"timeMinute", 59}}));
    return rpg::Value::record({{"getType", 6}, {"blackMarketList", list}});
}

void BM_BlackMarketFill(benchmark::State& state) {
    rpg::bench::WindowBench client;
    const rpg::Value answer = offers(static_cast<int>(state.range(0)));
    auto* market = client.wm().getWindow<rpg::BlackMarketFrame>("BlackMarketFrame");
    market->showWnd();
    for (auto _ : state) rpg::FireEvent(rpg::EventDefine::BLACK_MARKET_LIST_RETURN, answer);
    state.counters["offers"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_BlackMarketFill)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_BlackMarketTick(benchmark::State& state) {
    rpg::bench::WindowBench client;
    auto* market = client.wm().getWindow<rpg::BlackMarketFrame>("BlackMarketFrame");
    market->showWnd();
    rpg::FireEvent(rpg::EventDefine::BLACK_MARKET_LIST_RETURN, offers(static_cast<int>(state.range(0))));
    for (auto _ : state) market->tickTimeUpdate(1000);
    state.counters["offers"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_BlackMarketTick)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
