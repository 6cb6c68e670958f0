// The formation editor in a running client (WindowBench) with 100, 1,000 and 10,000 owned pets: its
// first opening (the icons near the list's view made), an opening of the loaded editor (icons
// reused), the full redraw after a placement from the list, one scroll frame of the list and the
// close.
#include <benchmark/benchmark.h>

#include <string>

#include "WindowBench.h"
#include "engine/ui/Control.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Campaign/EmbattleFrame.h"

namespace {

using rpg::Value;

// n owned pets over the sample entries, of mixed quality, force and level.
void fillPets(int n) {
    const int64_t entries[] = {301, 18000, 18001, 18010, 18006, 18030, 18031, 18032};
    Value records = Value::table();
    for (int i = 1; i <= n; ++i)
        records.set(i, Value::record({{"id", i},
                                      {"entry", entries[i % 8]},
                                      {"quality", 1 + i % 5},
                                      {"combateForce", 1000 + (i * 37) % 5000},
                                      {"level", 1 + i % 60}}));
    rpg::PetSystem::getInstance()->setPetList(records);
    rpg::CampaignSystem::getInstance()->updateCampaignArray({18000, 301, 0, 0, 0, 0},
                                                            rpg::BattleQueueType::Campaign);
}

rpg::EmbattleFrame* editor(rpg::bench::WindowBench& client) {
    return client.wm().getWindow<rpg::EmbattleFrame>("EmbattleFrame");
}

void BM_EmbattleFirstOpen(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillPets(static_cast<int>(state.range(0)));
    rpg::EmbattleFrame* e = editor(client);
    client.timeFreshOpenings(state, e, [e] { e->showWithListener(nullptr, {}, {}, rpg::BattleQueueType::Campaign); });
}
BENCHMARK(BM_EmbattleFirstOpen)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_EmbattleReopen(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillPets(static_cast<int>(state.range(0)));
    rpg::EmbattleFrame* e = editor(client);
    e->showWithListener(nullptr, {}, {}, rpg::BattleQueueType::Campaign);
    for (auto _ : state) {
        state.PauseTiming();
        e->hideWnd();
        client.frames(1, 16);
        state.ResumeTiming();
        e->showWithListener(nullptr, {}, {}, rpg::BattleQueueType::Campaign);
    }
}
BENCHMARK(BM_EmbattleReopen)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Each iteration taps the icon of a pet that is not placed: it is placed and the editor redraws
// whole; taking it off again (also a full redraw) is left out of the time.
void BM_EmbattleRedrawAfterPlacement(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillPets(static_cast<int>(state.range(0)));
    rpg::EmbattleFrame* e = editor(client);
    e->showWithListener(nullptr, {}, {}, rpg::BattleQueueType::Campaign);
    client.frames(5, 50);
    rpg::ui::Control* button = nullptr;
    for (const auto& w : e->petWindowList) {
        if (w.entryID != 18001) continue;
        e->iconBox(w.windowID);  // made if it is far from the view
        button = e->mElemList[rpg::EmbattleFrame::iconName(w.windowID) + "_btn"];
        break;
    }
    if (!button) {
        state.SkipWithError("no icon of a free pet");
        return;
    }
    const Value tapped = Value::record({{"window", Value(static_cast<rpg::Object*>(button))}});
    for (auto _ : state) {
        e->onSetPetOnFight(tapped);
        state.PauseTiming();
        e->onSetPetOnFight(tapped);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EmbattleRedrawAfterPlacement)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_EmbattleListScrollFrame(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillPets(static_cast<int>(state.range(0)));
    rpg::EmbattleFrame* e = editor(client);
    e->showWithListener(nullptr, {}, {}, rpg::BattleQueueType::Campaign);
    client.frames(5, 50);
    client.timeScrollFrames(state, e->mElemList.get<rpg::ui::ScrollArea>("petList"));
}
BENCHMARK(BM_EmbattleListScrollFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_EmbattleClose(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillPets(static_cast<int>(state.range(0)));
    rpg::EmbattleFrame* e = editor(client);
    client.timeCloses(state, e, [e] { e->showWithListener(nullptr, {}, {}, rpg::BattleQueueType::Campaign); });
}
BENCHMARK(BM_EmbattleClose)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
