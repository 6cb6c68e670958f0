// The task journal in a running client (WindowBench) with 100, 1,000 and 10,000 tasks: the first
// refresh of a loaded journal, a refresh of the shown journal (each with its trace and reward lines
// and the layout), one frame of the list scrolled by a finger, and the close; and the refresh with
// every displayer read after it, as a renderer reads them, so a layout the displayers put off until
// then is counted.
#include <benchmark/benchmark.h>

#include "WindowBench.h"
#include "engine/ui/RichText.h"
#include "game/logic/systems/TaskExecutor.h"
#include "game/logic/systems/TaskSystem.h"
#include "game/ui/Task/TaskFrame.h"

namespace {

using rpg::Value;

void fillTasks(int n) {
    const int64_t ids[] = {902, 901, 401, 903};
    Value list = Value::table();
    for (int i = 1; i <= n; ++i) list.push(Value::record({{"taskId", ids[i % 4]}, {"state", i % 2}}));
    rpg::TaskSystem::getInstance()->setSortAllTaskIdList(list);
    rpg::TaskExecutor* executor = rpg::TaskExecutor::getInstance();
    for (int64_t id : ids) {
        executor->setTraceLines(id, {Value::record({{"content", "Go on #{NPC}"}, {"link", "walk:1"}}),
                                     Value::record({{"content", "#yellow2/5#rf done"}})});
        executor->setTracePrize(id, "#yellow500 coins");
    }
}

rpg::TaskFrame* journal(rpg::bench::WindowBench& client) {
    return client.wm().getWindow<rpg::TaskFrame>("TaskFrame");
}

void BM_TaskJournalFirstRefresh(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillTasks(static_cast<int>(state.range(0)));
    rpg::TaskFrame* j = journal(client);
    client.timeFreshOpenings(state, j, [j] {
        j->loadWnd();
        j->showWnd();
    });
}
BENCHMARK(BM_TaskJournalFirstRefresh)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_TaskJournalRefresh(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillTasks(static_cast<int>(state.range(0)));
    rpg::TaskFrame* j = journal(client);
    j->loadWnd();
    j->showWnd();
    client.frames(5, 20);
    for (auto _ : state) j->refreshFrame();
}
BENCHMARK(BM_TaskJournalRefresh)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_TaskJournalScrollFrame(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillTasks(static_cast<int>(state.range(0)));
    rpg::TaskFrame* j = journal(client);
    j->loadWnd();
    j->showWnd();
    client.frames(5, 20);
    client.timeScrollFrames(state, j->mElemList.get<rpg::ui::ScrollArea>("taskScroll"));
}
BENCHMARK(BM_TaskJournalScrollFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_TaskJournalClose(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillTasks(static_cast<int>(state.range(0)));
    rpg::TaskFrame* j = journal(client);
    client.timeCloses(state, j, [j] {
        j->loadWnd();
        j->showWnd();
    });
}
BENCHMARK(BM_TaskJournalClose)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void readDisplayers(const rpg::ui::Control* c, size_t& rows) {
    if (const auto* d = dynamic_cast<const rpg::ui::RichDisplayer*>(c)) rows += d->rowCount();
    for (const rpg::ui::Control* child : c->children()) readDisplayers(child, rows);
}

// The journal's refreshFrame (as BM_TaskJournalRefresh) with every displayer of the journal read
// after it, as a renderer would.
void BM_TaskJournalRefreshRead(benchmark::State& state) {
    rpg::bench::WindowBench client;
    fillTasks(static_cast<int>(state.range(0)));
    rpg::TaskFrame* j = journal(client);
    j->loadWnd();
    j->showWnd();
    client.frames(5, 20);
    size_t rows = 0;
    for (auto _ : state) {
        j->refreshFrame();
        readDisplayers(j->getRootFrame(), rows);
    }
    benchmark::DoNotOptimize(rows);
}
BENCHMARK(BM_TaskJournalRefreshRead)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
