// The chat's link picker in a running client (WindowBench), with 100, 1,000 and 10,000 props: the
// first show of a fresh picker on its props tab (page, the rows near the view made and filled, the
// reveal started), the refresh of the shown props page after one ITEM_GAIN (rows refilled in place,
// the reveal started over), one scroll frame of the revealed page and the close.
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
BENCHMARK(BM_LinkPickerBuild)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_LinkPickerRefresh)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_LinkPickerScrollFrame(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillProps(static_cast<int>(state.range(0)));
    rpg::ItemSelectFrame* w = picker(client);
    w->loadWnd();
    w->showWnd();
    w->openWnd(5);
    rpg::item_select::Page* page = w->shownPage();
    client.frames(static_cast<int>(state.range(0)) / 5 + 4, 100);
    client.timeScrollFrames(state, dynamic_cast<rpg::ui::ScrollArea*>(page->region()->findChild(page->prefix() + "_scroll")));
    w->hideWnd();
}
BENCHMARK(BM_LinkPickerScrollFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_LinkPickerClose(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillProps(static_cast<int>(state.range(0)));
    rpg::ItemSelectFrame* w = picker(client);
    client.timeCloses(state, w, [w] {
        w->loadWnd();
        w->showWnd();
        w->openWnd(5);
    });
}
BENCHMARK(BM_LinkPickerClose)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
