// The pet main screen in a running client (WindowBench) with 100, 1,000 and 10,000 owned pets:
// ordering the roster, the first opening in list mode (every list cell built), a refreshFrame of the shown screen
// (cells reused), the redraw that a PET_UPDATE brings while the grid shows, one frame of the grid
// scrolled by a finger, and the close from the grid.
#include <benchmark/benchmark.h>

#include <vector>

#include "WindowBench.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Pet/SubordinateInfoFrame.h"
#include "launch/framework/Event.h"

namespace {

using rpg::Value;

// n owned pets over the pet screen's sample entries, of mixed intimacy, force, level and stars.
void fillPets(int n) {
    const int64_t entries[] = {11, 12, 15};
    Value records = Value::table();
    for (int i = 1; i <= n; ++i)
        records.set(i, Value::record({{"id", i},
                                      {"entry", entries[i % 3]},
                                      {"name", "pet"},
                                      {"quality", 1 + i % 5},
                                      {"intimate", (i * 53) % 600},
                                      {"combateForce", 1000 + (i * 37) % 5000},
                                      {"activeLevel", i % 6},
                                      {"level", 1 + i % 40}}));
    rpg::PetSystem::getInstance()->setPetList(records);
}

rpg::SubordinateInfoFrame* screen(rpg::bench::WindowBench& client) {
    return client.wm().getWindow<rpg::SubordinateInfoFrame>("SubordinateInfoFrame");
}

void BM_PetScreenOrder(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillPets(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<Value> list = rpg::SubordinateInfoFrame::orderedRoster();
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_PetScreenOrder)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A freshly loaded screen opened and switched to the grid: the refresh builds every cell.
void BM_PetScreenBuildGrid(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillPets(static_cast<int>(state.range(0)));
    rpg::SubordinateInfoFrame* s = screen(client);
    client.timeFreshOpenings(state, s, [s] {
        s->loadWnd();
        s->showWnd();
        s->onSwitchBtnClick();
    });
}
BENCHMARK(BM_PetScreenBuildGrid)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_PetScreenRefreshFrame(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillPets(static_cast<int>(state.range(0)));
    rpg::SubordinateInfoFrame* s = screen(client);
    s->loadWnd();
    s->showWnd();
    client.frames(5, 20);
    for (auto _ : state) s->refreshFrame();
}
BENCHMARK(BM_PetScreenRefreshFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// PET_UPDATE while the grid shows: the roster read and ordered again, every cell refilled.
void BM_PetScreenPetUpdateInList(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillPets(static_cast<int>(state.range(0)));
    rpg::SubordinateInfoFrame* s = screen(client);
    s->loadWnd();
    s->showWnd();
    s->onSwitchBtnClick();
    client.frames(5, 20);
    for (auto _ : state) rpg::FireEvent(rpg::EventDefine::PET_UPDATE);
}
BENCHMARK(BM_PetScreenPetUpdateInList)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_PetScreenGridScrollFrame(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillPets(static_cast<int>(state.range(0)));
    rpg::SubordinateInfoFrame* s = screen(client);
    s->loadWnd();
    s->showWnd();
    s->onSwitchBtnClick();
    client.frames(5, 20);
    client.timeScrollFrames(state, s->mElemList.get<rpg::ui::ScrollArea>("scrollView"));
}
BENCHMARK(BM_PetScreenGridScrollFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The screen closed from the grid: hidden, unloaded and its controls freed.
void BM_PetScreenGridClose(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillPets(static_cast<int>(state.range(0)));
    rpg::SubordinateInfoFrame* s = screen(client);
    client.timeCloses(state, s, [s] {
        s->loadWnd();
        s->showWnd();
        s->onSwitchBtnClick();
    });
}
BENCHMARK(BM_PetScreenGridClose)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
