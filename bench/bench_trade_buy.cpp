// The trading post's hero-soul buy page in a running client (WindowBench) given a list of 100 and of
// 1,000 entries: the first fill after a showing (every row made and filled, the reveal started) and
// the in-place refill by a second list of the page's type, each as the list answer announces it.
#include <benchmark/benchmark.h>

#include "WindowBench.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/TradeData.h"
#include "game/ui/Deal/GoodBuy/BuyPage.h"
#include "game/ui/Deal/GoodBuyFrame.h"
#include "launch/framework/Event.h"

namespace {

// n entries over the sample's hero souls, every third sold out and every fifth unlimited.
void fillList(int n, int round) {
    static const int kSouls[] = {30001, 30002, 30003, 30004, 30005, 7201, 7202};
    rpg::Value list = rpg::Value::table();
    for (int i = 0; i < n; ++i) {
        const rpg::Value price = rpg::Value::record({{"unit", 2}, {"amount", 10 + (i + round) % 50}});
        list.push(rpg::Value::record({{"entryId", kSouls[i % 7]},
                                      {"buy_price", price},
                                      {"sell_price", price},
                                      {"buy_count", i % 3 == 0 ? 0 : 5 + round % 3},
                                      {"buy_max", i % 5 == 0 ? -1 : 10},
                                      {"sell_count", 0},
                                      {"sell_max", -1}}));
    }
    rpg::ItemSystem::getInstance()->setDealList(list, rpg::trade::kHeroSoul);
}

rpg::GoodBuyFrame* buyWindow(rpg::bench::WindowBench& client) {
    auto* buy = client.wm().getWindow<rpg::GoodBuyFrame>("GoodBuyFrame");
    buy->loadWnd();
    return buy;
}

void BM_TradeBuyPageFirstFill(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillList(static_cast<int>(state.range(0)), 0);
    rpg::GoodBuyFrame* buy = buyWindow(client);
    client.timeFreshOpenings(state, buy, [buy] {
        buy->loadWnd();
        buy->showWnd();
        rpg::FireEvent(rpg::EventDefine::ITEM_LINGSHI_SHOP_LIST);
    });
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_TradeBuyPageFirstFill)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_TradeBuyPageRefilled(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillList(static_cast<int>(state.range(0)), 0);
    rpg::GoodBuyFrame* buy = buyWindow(client);
    buy->showWnd();
    rpg::FireEvent(rpg::EventDefine::ITEM_LINGSHI_SHOP_LIST);
    client.frames(static_cast<int>(state.range(0)) + 10, 50);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fillList(static_cast<int>(state.range(0)), ++round);
        state.ResumeTiming();
        rpg::FireEvent(rpg::EventDefine::ITEM_LINGSHI_SHOP_LIST);
    }
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_TradeBuyPageRefilled)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
