// The chat's link picker in a running client (WindowBench), with 100 and 1,000 props: the first
// show of a fresh picker on its props tab (page, rows and cells made and filled, the reveal started),
// and the refresh of the shown props page after one ITEM_GAIN (cells refilled in place, the reveal
// started over).
#include <benchmark/benchmark.h>


#include "WindowBench.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Chat/ItemSelectFrame.h"
#include "launch/framework/Event.h"

namespace {

using rpg::Value;

using rpg::bench::fillProps;

rpg::ItemSelectFrame* picker(rpg::bench::WindowBench& client) {
    return client.wm().getWindow<rpg::ItemSelectFrame>("ItemSelectFrame");
}

void BM_LinkPickerBuild(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillProps(static_cast<int>(state.range(0)));
    rpg::ItemSelectFrame* w = picker(client);
    client.timeFreshOpenings(state, w, [w] {
        w->loadWnd();
        w->showWnd();
        w->openWnd(5);
    });
}
BENCHMARK(BM_LinkPickerBuild)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_LinkPickerRefresh(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillProps(static_cast<int>(state.range(0)));
    rpg::ItemSelectFrame* w = picker(client);
    w->loadWnd();
    w->showWnd();
    w->openWnd(5);
    client.frames(static_cast<int>(state.range(0)) / 5 + 4, 100);
    const Value gain = Value::record({{"store", rpg::itemRefStore::DaoJu}});
    for (auto _ : state) rpg::FireEvent(rpg::EventDefine::ITEM_GAIN, gain);
    w->hideWnd();
}
BENCHMARK(BM_LinkPickerRefresh)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
